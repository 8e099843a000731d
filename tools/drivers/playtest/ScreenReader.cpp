/*
 * Turns the live scene into what a player could read or press, by walking the shown objects and
 * asking the pointer what lies under a point. `Read` combines the readable labels and the
 * reachable buttons into one snapshot, while `TryFind` resolves shortened paths for callers that
 * want a single object. Both halves of the snapshot rest on `VisibleBounds`, which cuts an
 * object's rectangle down to what the screen and the clips above leave of it. The geometry is
 * worked out in the engine's points, and `Read` and `Hint` flip them on the way out. The reader
 * keeps no results of its own between calls.
 */
#include "playtest/ScreenReader.h"

#include "platform/Application.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

#include <array>
#include <fmt/format.h>

namespace ff {
namespace {

// Holds for a label's own colour and, separately, for the product of the groups above an object.
constexpr float kFaintestAlpha = 0.01f;
/// Shares of a control's width and height at which a finger tries it.
constexpr std::array kTriedShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Compares whole names from the last one upwards. "Frame/Buy" fits "Shop/Frame/Buy", but not
// "Shop/BigFrame/Buy".
bool PathEndsWith(const SceneObject& object, std::string_view ending) {
    const std::size_t slash = ending.rfind('/');
    if (slash == std::string_view::npos)
        return object.Name() == ending;
    return object.Name() == ending.substr(slash + 1) && object.Parent() &&
           PathEndsWith(*object.Parent(), ending.substr(0, slash));
}

// Parents come before their children. A hidden object ends the walk for everything below it, even
// for children that are not hidden themselves.
template <class Object, class Visitor>
void VisitShown(Object& object, const Visitor& visit) {
    if (!object.IsShown())
        return;
    visit(object);
    for (Object* child : object.Children())
        VisitShown(*child, visit);
}

// Looks only at the label itself. Whether it is clipped, or faded by a group, is for
// `VisibleBounds` to say.
const Label* ReadableLabelOn(const SceneObject& object) {
    const Label* label = object.Get<Label>();
    return label && label->IsEnabled() && label->m_Color.a > kFaintestAlpha && !label->Shown().empty() ? label
                                                                                                       : nullptr;
}

} // namespace

UiSnapshot ScreenReader::Read() {
    UiSnapshot ui{.hint = Hint(), .isKeyboardOpen = Keyboard::IsVisible()};
    for (const Label* label : VisibleLabels()) {
        const Rect bounds = Pointer::ScreenBounds(label->Object());
        // Flipping swaps top and bottom, so the upper edge becomes the new minimum. On a display
        // 1000 pixels high, a box from y 100 to 300 comes out as 700 to 900.
        const Rect rect{Flipped({bounds.min.x, bounds.max.y}), Flipped({bounds.max.x, bounds.min.y})};
        const host::ShapedText& shaped = m_Shaper.Shape(*label);
        ui.texts.push_back({label->Object().Path(), label->Shown(), rect, shaped.overflows, shaped.hasMissingGlyphs});
    }
    // A button without a point that reaches it, because it is covered, clipped or not
    // interactable, is left out altogether.
    for (const Button* button : Button::AllAwake())
        if (const auto point = PointThatHits(*button))
            ui.controls.push_back({button->Object().Path(), TextBelow(button->Object()), Flipped(*point),
                                   Pointer::ScreenBounds(button->Object()).Size()});
    std::ranges::sort(ui.controls, {}, &UiSnapshot::Control::path);
    return ui;
}

std::optional<Vec2> ScreenReader::Hint() {
    if (HintMarker::AllAwake().empty())
        return std::nullopt;
    // With several markers awake, the last in the list counts.
    return glm::round(Flipped(Pointer::ScreenBounds(HintMarker::AllAwake().back()->Object()).Center()));
}

Vec2 ScreenReader::Flipped(Vec2 point) {
    return {point.x, static_cast<float>(Display::Height()) - point.y};
}

// A shown object with exactly this path wins at once, even if other paths end the same way. Only a
// shortened path is checked for being ambiguous, which takes a walk through every root.
SceneObject* ScreenReader::TryFind(std::string_view path) {
    if (SceneObject* exact = Scene::FindObject(path); exact && exact->IsShown())
        return exact;
    SceneObject* match = nullptr;
    for (SceneObject* root : Scene::Roots()) {
        VisitShown(*root, [&](SceneObject& object) {
            if (!PathEndsWith(object, path))
                return;
            if (match)
                throw PlaytestError(fmt::format("'{}' could be {} or {}", path, match->Path(), object.Path()));
            match = &object;
        });
    }
    return match;
}

SceneObject& ScreenReader::Find(std::string_view path) {
    SceneObject* object = TryFind(path);
    if (!object)
        throw PlaytestError(fmt::format("'{}' is hidden or does not exist", path));
    return *object;
}

// Walks from the object up to its root, narrowing the rectangle at each clip and multiplying the
// alphas. Groups of 0.1 and 0.05 make 0.005, which counts as hidden although either alone would
// show.
std::optional<Rect> ScreenReader::VisibleBounds(const SceneObject& object) {
    const Rect whole = Pointer::ScreenBounds(object);
    Rect bounds = whole.Intersect({{0, 0}, Display::Size()});
    float alpha = 1;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // An object without a rectangle is a point, and may be seen; one that is scaled away may not.
        if (bounds.min.x > bounds.max.x || bounds.min.y > bounds.max.y || above->LocalScale().x == 0)
            return std::nullopt;
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->m_Alpha;
        if (const auto* clip = above->Get<Clip>(); clip && clip->IsEnabled())
            bounds = bounds.Intersect(Pointer::ScreenBounds(clip->Area()));
    }
    // The loop's check runs before each object's clip is applied, so the topmost clip is judged
    // only here. An object that had no area to begin with is let through, while one that lost its
    // area is not.
    if (!object.IsShown() || alpha <= kFaintestAlpha || (bounds.IsEmpty() && !whole.IsEmpty()))
        return std::nullopt;
    return bounds;
}

// Tries up to 25 points, row by row from the middle one. For bounds from (100, 40) to (200, 80)
// these are (150, 60), then (130, 60) and (170, 60). They are taken from the visible part, so a
// half-clipped button is still tried where it shows.
std::optional<Vec2> ScreenReader::PointThatHits(const Button& button) {
    const std::optional<Rect> bounds = VisibleBounds(button.Object());
    if (!bounds || !button.IsAwake() || !button.m_IsInteractable)
        return std::nullopt;
    // Asking the pointer walks the whole interface, so a panel that was in the way once is not tried again.
    std::vector<Rect> covers;
    for (const float down : kTriedShares) {
        for (const float across : kTriedShares) {
            const Vec2 point = glm::round(bounds->min + bounds->Size() * Vec2(across, down));
            if (std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(point); }))
                continue;
            if (Pointer::ButtonAt(point) == &button)
                return point;
            // Something with a collider is not remembered as a cover, so later points over it are
            // still put to the pointer.
            if (const SceneObject* cover = Pointer::ObjectAt(point); cover && !cover->Get<Collider>())
                covers.push_back(VisibleBounds(*cover).value_or(Rect{}));
        }
    }
    return std::nullopt;
}

// Takes clipped and group-faded labels too, since it never asks `VisibleBounds`.
std::string ScreenReader::TextBelow(const SceneObject& object) {
    std::string text;
    VisitShown(object, [&](const SceneObject& part) {
        if (const Label* label = ReadableLabelOn(part))
            text += (text.empty() ? "" : " ") + label->Shown();
    });
    return text;
}

// The pointers lead into the scene and hold only as long as its labels live.
std::vector<const Label*> ScreenReader::VisibleLabels() {
    std::vector<const Label*> labels;
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        VisitShown(canvas->Object(), [&](const SceneObject& object) {
            if (const Label* label = ReadableLabelOn(object); label && VisibleBounds(object))
                labels.push_back(label);
        });
    }
    return labels;
}

} // namespace ff
