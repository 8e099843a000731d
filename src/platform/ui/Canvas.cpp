#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace ff {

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

void Canvas::AddSteps(SceneObject& object) const {
    if (!object.IsShown())
        return;
    const std::size_t at = m_Steps.size();
    m_Steps.push_back({&object, object.Version(), 0, object.Get<CanvasGroup>(), object.Get<Clip>()});
    for (SceneObject* child : object.Children())
        AddSteps(*child);
    m_Steps[at].end = static_cast<std::uint32_t>(m_Steps.size());
}

// Each object that was shown is still there while its parent's version stands, so the steps are checked in order, and
// none is looked at once one before it has changed.
void Canvas::UpdateSteps() const {
    const bool isCurrent = m_StepsVersion == Object().Version() && std::ranges::all_of(m_Steps, [](const Step& step) {
                               return step.object->Version() == step.version;
                           });
    if (isCurrent)
        return;
    m_Steps.clear();
    m_StepsVersion = Object().Version();
    AddSteps(Object());
}

void Canvas::Walk(const std::function<void(SceneObject&, const Inherited&)>& visit,
                  const std::function<void(SceneObject&)>& leave) const {
    UpdateSteps();
    const bool clips = m_Space == ECanvasSpace::Screen;
    // The branches entered and not yet left, innermost last, with what each one's objects inherit.
    struct Open {
        std::uint32_t step;
        Inherited inherited;
    };
    std::vector<Open> open;
    const auto leaveUntil = [&](std::uint32_t step) {
        while (!open.empty() && m_Steps[open.back().step].end <= step) {
            SceneObject& object = *m_Steps[open.back().step].object;
            open.pop_back();
            if (leave)
                leave(object);
        }
    };
    for (std::uint32_t i = 0; i < m_Steps.size(); ++i) {
        leaveUntil(i);
        const Step& step = m_Steps[i];
        Inherited inherited = open.empty() ? Inherited{} : open.back().inherited;
        if (step.group && step.group->IsEnabled()) {
            inherited.alpha *= step.group->m_Alpha;
            inherited.takesInput &= step.group->m_TakesInput;
        }
        if (clips && step.clip && step.clip->IsEnabled()) {
            const Rect area = step.clip->Area().WorldRect();
            inherited.clip = inherited.clip ? inherited.clip->Intersect(area) : area;
        }
        visit(*step.object, inherited);
        open.push_back({i, inherited});
    }
    leaveUntil(static_cast<std::uint32_t>(m_Steps.size()));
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
