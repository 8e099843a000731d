/*
 * Settles the flags that the loading screen reads. Once the game's data has loaded, it answers
 * that no advert was shown. That event or the end of the loading screen, whichever comes first,
 * ends the first opening.
 */
#include "services/adverts/AppOpenAdManager.h"

#include "core/events/AppEvents.h"
#include "core/events/ServiceEvents.h"

namespace ff {

void AppOpenAdManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &AppOpenAdManager::OnGameDataFinishLoaded);
    CEventManager::ListenWhileActive(this, &AppOpenAdManager::OnFinishHideLoadingScreen);
}

void AppOpenAdManager::OnApplicationPause(bool isPaused) {
    // Only leaving for the background clears it; coming back changes nothing.
    if (!isPaused)
        m_CanShowAd = false;
}

void AppOpenAdManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    m_CanShowAd = false;
    CEventManager::QueueEvent(CEventPlayer_AppOpenAdComplete(false));
    m_IsFirstOpen = false;
}

void AppOpenAdManager::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    m_IsFirstOpen = false;
}

} // namespace ff
