#include "scene/floor/ClearOfHud.h"

#include <algorithm>
#include <utility>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointer.h"

namespace ff::scene {

namespace {

bool Overlap(const Rect& one, const Rect& other) {
    return !one.Intersect(other).IsEmpty();
}

} // namespace

bool HudArea::IsSeen() const {
    constexpr float kFaintest = 0.1f;
    float alpha = 1;
    for (const SceneObject* above = &Object(); above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsEnabled())
            alpha *= group->m_Alpha;
    return Object().IsShown() && alpha > kFaintest;
}

const std::vector<Rect>& HudArea::SeenNow() {
    if (m_SeenIn != Engine::Drawings()) {
        m_SeenIn = Engine::Drawings();
        m_Seen.clear();
        for (const HudArea* area : AllAwake())
            if (area->IsSeen())
                m_Seen.push_back(Pointer::ScreenBounds(area->Object()));
    }
    return m_Seen;
}

void ClearOfHud::OnBeforeDraw() {
    const Rect sign = Pointer::ScreenBounds(Object());
    const bool isUnder = std::ranges::any_of(HudArea::SeenNow(), [&](const Rect& area) { return Overlap(sign, area); });
    // Frames are not all drawn, so the fade goes by the clock.
    const double now = Time::Now();
    const auto step = static_cast<float>(std::min(now - std::exchange(m_LastDrawn, now), 1.0)) / kFadeSeconds;
    m_Fade->m_Alpha = std::clamp(m_Fade->m_Alpha + (isUnder ? -step : step), 0.0f, 1.0f);
}

} // namespace ff::scene
