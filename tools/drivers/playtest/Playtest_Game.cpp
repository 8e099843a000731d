// The operations that know about this game, and not only about the engine.

#include "playtest/Playtest.h"

#include "core/events/AppEvents.h"
#include "host/backend/BackendServices.h"
#include "host/render/Renderer.h"
#include "lifecycle/loading/LoadingScreen.h"
#include "platform/Random.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localisation.h"
#include "shopfloor/customers/CustomerWaypoint.h"

namespace ff {

// Two things must hold: the handle that `Reload` took reads as empty, and no loading screen is
// shown. The lookup repeats until it finds one, and finding none counts as open.
void Playtest::WaitForShop() {
    Handle<LoadingScreen> screen;
    const bool isOpen = WaitUntil([&] {
        if (!screen)
            screen = Scene::Find<LoadingScreen>();
        return !m_OutgoingScreen && (!screen || !screen->m_ScreenGrp->IsShown());
    });
    // A handle that is still set tells a reload that never happened from a loading screen that
    // stays.
    if (!isOpen)
        throw PlaytestError(m_OutgoingScreen ? "the scene was not reloaded" : "the loading screen does not go away");
    Step(2); // The shop hears of it by an event.
}

// The old screen must be remembered before the change is queued. Otherwise `WaitForShop` would
// take the old shop, whose loading screen is hidden already, for the new one.
void Playtest::Reload() {
    m_OutgoingScreen = Scene::Find<LoadingScreen>();
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
    Step();
}

void Playtest::SetNetwork(bool isOn) {
    m_App.Backend().SetNetworkOn(isOn);
}

host::EmbeddedBackend& Playtest::Backend() {
    host::EmbeddedBackend* embedded = m_App.Backend().Embedded();
    if (!embedded)
        throw std::logic_error("Only the embedded backend can be steered; this game talks to a server");
    return *embedded;
}

void Playtest::SpoilAnswers(int failingPercent, int latePercent) {
    using enum host::EmbeddedBackend::EOutcome;
    // At 60 frames a second this is ten seconds.
    constexpr int kMostFramesLate = 600;
    // The closure owns its random stream, hence `mutable`. Each call of `SpoilAnswers` starts a
    // new stream, seeded from the frame count and not from a clock.
    Backend().SetInterceptor([=, luck = RandomStream(Time::FrameCount())](const std::string&) mutable {
        host::EmbeddedBackend::Treatment treatment;
        // Failing and being late are drawn separately, so one answer can be both.
        if (luck.Range(0, 100) < failingPercent)
            treatment.outcome = luck.Range(0, 4) == 0 ? Empty : Failed;
        if (luck.Range(0, 100) < latePercent)
            treatment.extraFrames = luck.Range(1, kMostFramesLate);
        return treatment;
    });
}

PlaytestStats Playtest::Stats() const {
    const CustomerWaypoint* customers = Scene::Find<CustomerWaypoint>();
    // Until something has been drawn there is no renderer, and its numbers read as zero and its
    // sets as empty. Asking for statistics must not create one, as `TheRenderer` would.
    return {.frames = Time::FrameCount(),
            .faults = Faults::Count(),
            .customers = customers ? customers->m_TotalCurrentCustomerCount : 0,
            .drawCalls = m_Renderer ? m_Renderer->DrawCalls() : 0,
            .glyphsPainted = m_Renderer ? m_Renderer->GlyphsPainted() : 0,
            .picturesRasterised = m_Renderer ? m_Renderer->PicturesRasterised() : 0,
            .untranslated = Localisation::Untranslated(),
            .missingPictures = m_Renderer ? m_Renderer->MissingPictures() : std::set<std::string>(),
            .waitingPictures = m_Renderer ? m_Renderer->WaitingPictures() : std::set<std::string>()};
}

} // namespace ff
