#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {

void WalkBranch(SceneObject& object, Inherited inherited, bool clips,
                const std::function<void(SceneObject&, const Inherited&)>& visit,
                const std::function<void(SceneObject&)>& leave) {
    if (!object.IsShown())
        return;
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        inherited.alpha *= group->m_Alpha;
        inherited.takesInput &= group->m_TakesInput;
    }
    if (const auto* clip = object.Get<Clip>(); clips && clip && clip->IsEnabled()) {
        const Rect area = clip->Area().WorldRect();
        inherited.clip = inherited.clip ? inherited.clip->Intersect(area) : area;
    }
    visit(object, inherited);
    for (SceneObject* child : object.Children())
        WalkBranch(*child, inherited, clips, visit, leave);
    if (leave)
        leave(object);
}

} // namespace

// Upright, the column's width sets the scale, and a tall display only gives it more height. Held sideways, a column
// of full height would be far too small to read or touch: the canvas is then shorter, at the scale of the upright
// column of the narrowest phone, and the interface spreads out across the width.
float Canvas::PixelsPerUnit() {
    const Vec2 display = Display::Size();
    const float column = display.x / kReferenceSize.x;
    const float fullHeight = display.y / kReferenceSize.y;
    const float readable = Display::PixelsPerPoint() * kLeastPointsPerUnit;
    return std::min(column, std::min(std::max(fullHeight, readable), display.y / kShortest));
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    const Camera* camera = Camera::Main();
    const auto rank = [camera](const Canvas* canvas) {
        if (canvas->m_Space == ECanvasSpace::Screen)
            return std::pair(1, static_cast<float>(canvas->m_Order));
        return std::pair(0, camera ? -Distance(camera->Object().Position(), canvas->Object().Position()) : 0);
    };
    // Every sign in the shop is a canvas, so each is ranked once and not at every comparison.
    std::vector<std::pair<std::pair<int, float>, Canvas*>> ranked;
    ranked.reserve(AllAwake().size());
    for (Canvas* canvas : AllAwake())
        ranked.emplace_back(rank(canvas), canvas);
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Canvas*> canvases(ranked.size());
    std::ranges::transform(ranked, canvases.begin(), [](const auto& entry) { return entry.second; });
    return canvases;
}

void Canvas::Walk(const std::function<void(SceneObject&, const Inherited&)>& visit,
                  const std::function<void(SceneObject&)>& leave) const {
    WalkBranch(Object(), {}, m_Space == ECanvasSpace::Screen, visit, leave);
}

void Canvas::FitToDisplay() {
    const Vec3 fitting{Display::Size(), Display::PixelsPerPoint()};
    if (m_Space != ECanvasSpace::Screen || m_FittedDisplay == fitting)
        return;
    m_FittedDisplay = fitting;
    const Vec2 size = Display::Size() / PixelsPerUnit();
    Object().SetPlace(Place::Size(std::min(size.x, kWidestColumn), size.y));
    Object().SetLocalScale(PixelsPerUnit());
    Object().SetPosition({Display::Size() / 2.0f, 0});
}

void Canvas::OnActivated() {
    ListedComponent::OnActivated();
    FitToDisplay();
}

void Canvas::OnLayout() {
    FitToDisplay();
}

} // namespace ff
