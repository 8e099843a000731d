/*
 * Fades a world sign out while its rectangle on the screen overlaps a seen part of the interface,
 * and back in once it is clear. The first sign to ask in a drawing gathers the seen rectangles and
 * the main camera's lens into static fields, and later signs in the same drawing reuse them.
 * Rectangles are filed by horizontal band, so an overlap test looks only through the bands that
 * the sign spans.
 */
#include "scene/floor/ClearOfHud.h"

#include <algorithm>
#include <utility>

#include "platform/Application.h"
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

void SeenHudAreas::Clear(float displayHeight) {
    m_BandHeight = std::max(displayHeight, 1.f) / kBands;
    m_All.clear();
    for (std::vector<int>& band : m_InBand)
        band.clear();
}

// Limits the value while it is still a float, since converting one outside int's range is
// undefined. On a display 1600 high a band is 100: y 250 gives 2, -30 gives 0 and 1700 gives 15.
int SeenHudAreas::BandOf(float y) const {
    const float band = std::floor(y / m_BandHeight);
    // Also what is not a number goes somewhere.
    return band >= kBands - 1 ? kBands - 1 : band >= 0 ? static_cast<int>(band) : 0;
}

void SeenHudAreas::Add(const Rect& area) {
    const int index = static_cast<int>(m_All.size());
    m_All.push_back(area);
    for (int band = BandOf(area.min.y), last = BandOf(area.max.y); band <= last; ++band)
        m_InBand[band].push_back(index);
}

bool SeenHudAreas::Meets(const Rect& sign) const {
    for (int band = BandOf(sign.min.y), last = BandOf(sign.max.y); band <= last; ++band)
        for (const int index : m_InBand[band])
            if (Overlap(sign, m_All[index]))
                return true;
    return false;
}

void HudArea::FindForThisDrawing() {
    if (std::exchange(m_SeenIn, Engine::Drawings()) == Engine::Drawings())
        return;
    m_Seen.Clear(Display::Size().y);
    for (const HudArea* area : AllAwake())
        if (area->IsSeen())
            m_Seen.Add(Pointer::ScreenBounds(area->Object()));
    const Camera* camera = Camera::Main();
    m_Lens = camera ? std::optional(camera->Lens()) : std::nullopt;
}

const HudArea::Seen& HudArea::SeenNow() {
    FindForThisDrawing();
    return m_Seen;
}

const std::optional<CameraLens>& HudArea::LensNow() {
    FindForThisDrawing();
    return m_Lens;
}

void ClearOfHud::OnBeforeDraw() {
    const std::optional<CameraLens>& lens = HudArea::LensNow();
    const Rect sign = lens ? Pointer::ScreenBounds(Object(), *lens) : Pointer::ScreenBounds(Object());
    const bool isUnder = HudArea::SeenNow().Meets(sign);
    // Frames are not all drawn, so the fade goes by the clock.
    const double now = Time::Now();
    // The gap is cut to 1 second, already five full fades, so a sign not drawn for 0.2 s or more
    // goes straight to its end value. A gap of 0.05 s moves the alpha by 0.25.
    const auto step = static_cast<float>(std::min(now - std::exchange(m_LastDrawn, now), 1.0)) / kFadeSeconds;
    m_Fade->m_Alpha = std::clamp(m_Fade->m_Alpha + (isUnder ? -step : step), 0.0f, 1.0f);
}

} // namespace ff::scene
