/*
 * Tests a pixel against the canvases from front to back, then against colliders, and turns one
 * press at a time into a button's events. Dispatch is the driver: it asks ButtonAt, which relies
 * on ObjectAt, and remembers the press in g_Press from one call to the next. A button gets down,
 * then drags and at most one exit, then up and perhaps a click; drags and up reach it even when
 * the pointer has moved off it.
 */
#include "platform/ui/Pointer.h"

#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/Fault.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ff {

namespace {

// One press, from down to up. hasLeft is set once and not cleared when the pointer returns, and
// isDrag stays set likewise.
struct Press {
    Handle<Button> button;
    Vec2 start{};
    Vec2 last{};
    bool hasLeft = false;
    bool isDrag = false;
};

Press g_Press;

template <class T>
T* Awake(const SceneObject& object) {
    T* component = object.Get<T>();
    return component && component->IsAwake() ? component : nullptr;
}

// A button that is awake but not interactable stops the pointer too, so nothing beneath it is
// pressed in its place.
bool StopsPointer(const SceneObject& object) {
    const Image* image = Awake<Image>(object);
    return (image && image->m_BlocksPointer) || Awake<Button>(object);
}

bool RayCrosses(const Ray& ray, const SceneObject& object) {
    // In the object's own units its rectangle lies at z = 0, so the crossing is a matter of one
    // division. The 0 after the direction keeps the object's position out of it.
    const Mat4 toLocal = glm::affineInverse(object.ToWorld());
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // A rectangle seen edge on, or scaled to nothing, gives no number and so no hit.
    return direction.z != 0 && object.LocalRect().Contains(Vec2(origin - direction * (origin.z / direction.z)));
}

SceneObject* TopmostOn(const Canvas& canvas, Vec2 pixel) {
    const bool isOnScreen = canvas.m_Space == ECanvasSpace::Screen;
    if (!Awake<Raycaster>(canvas.Object()) || (!isOnScreen && !Camera::Main()))
        return nullptr;
    const Ray ray = isOnScreen ? Ray{{pixel, -1}, kForward} : Camera::Main()->ScreenToRay(pixel);
    // Each later hit replaces the one before, so the last object that Walk visits wins.
    SceneObject* topmost = nullptr;
    canvas.Walk([&](SceneObject& object, const Inherited& inherited) {
        if (inherited.takesInput && (!inherited.clip || inherited.clip->Contains(pixel)) && StopsPointer(object) &&
            RayCrosses(ray, object))
            topmost = &object;
    });
    return topmost;
}

const Canvas* CanvasOf(const SceneObject* object) {
    for (; object; object = object->Parent())
        if (const auto* canvas = object->Get<Canvas>())
            return canvas;
    return nullptr;
}

void Raise(Signal<> Button::*signal) {
    if (g_Press.button)
        Faults::Contain([&] { (*g_Press.button.*signal).Raise(); });
}

} // namespace

SceneObject* Pointer::ObjectAt(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (SceneObject* object = TopmostOn(**canvas, pixel))
            return object;

    const Camera* camera = Camera::Main();
    if (!camera || !Awake<Raycaster>(camera->Object()))
        return nullptr;
    const std::optional<RayHit> hit = Collider::Cast(camera->ScreenToRay(pixel));
    return hit ? hit->object.Get() : nullptr;
}

Button* Pointer::ButtonAt(Vec2 pixel) {
    const SceneObject* object = ObjectAt(pixel);
    Button* button = object ? Awake<Button>(*object) : nullptr;
    return button && button->m_IsInteractable ? button : nullptr;
}

Rect Pointer::ScreenBounds(const SceneObject& object) {
    const Canvas* canvas = CanvasOf(&object);
    if (canvas && canvas->m_Space == ECanvasSpace::Screen)
        return object.WorldRect();
    if (!Camera::Main())
        return {};
    return ScreenBounds(object, Camera::Main()->Lens());
}

Rect Pointer::ScreenBounds(const SceneObject& object, const CameraLens& lens) {
    const Canvas* canvas = CanvasOf(&object);
    if (canvas && canvas->m_Space == ECanvasSpace::Screen)
        return object.WorldRect();
    const auto* collider = object.Get<Collider>();
    const Vec3 center = collider ? collider->m_Center : Vec3(object.LocalRect().Center(), 0);
    const Vec3 size = collider ? collider->m_Size : Vec3(object.Size(), 0);
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // A flat rectangle's corners in front are those behind.
    const int corners = size.z == 0 ? 4 : 8;
    for (int corner = 0; corner < corners; ++corner) {
        // The bits of the number choose the sides: corner 5 is 101 in binary, which gives (0.5,
        // -0.5, 0.5).
        const Vec3 offset = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5f;
        const Vec2 pixel = lens.WorldToScreen(TransformPoint(object.ToWorld(), center + offset * size));
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

const Button* Pointer::HeldButton() {
    return g_Press.hasLeft ? nullptr : g_Press.button.Get();
}

void Pointer::Dispatch() {
    const Vec2 position = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        g_Press = {ButtonAt(position), position, position};
        Raise(&Button::m_OnDown);
        return;
    }
    if (!g_Press.button)
        return;

    const Vec2 travel = glm::abs(position - g_Press.start);
    // Each axis is taken alone: 20 along both is still no drag, 21 along one is. A second touch
    // makes a drag at once.
    g_Press.isDrag |= std::max(travel.x, travel.y) > kDragThreshold || Input::Touches().Count() > 1;
    if (std::exchange(g_Press.last, position) != position)
        Raise(&Button::m_OnDrag);
    // Also true when something comes to cover the button or it stops being interactable. Drag and
    // up events still reach it, but a click no longer can.
    if (!g_Press.hasLeft && ButtonAt(position) != g_Press.button) {
        g_Press.hasLeft = true;
        Raise(&Button::m_OnExit);
    }
    if (!Input::IsPointerDown()) {
        // Settled before the up handlers run, since they may change the scene. hasLeft is set here
        // so that HeldButton gives none during up and click.
        const bool isClick = !std::exchange(g_Press.hasLeft, true) && !g_Press.isDrag;
        Raise(&Button::m_OnUp);
        if (isClick)
            Raise(&Button::m_OnClick);
        g_Press = {};
    }
}

} // namespace ff
