/*
 * Offers a profile sign-in once the backend's data has loaded, if the player stands at the very
 * start of the tutorial with no profile signed in. Either button hides the offer, and signing in
 * also hands over to the game service.
 */
#include "lifecycle/account/ExistingShopOffer.h"

#include "backend/calls/Requests.h"
#include "backend/login/GameServiceManager.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"

namespace ff {

// The tutorial must be unfinished with both indexes still 0, so a single step into it ends the
// offer.
bool ExistingShopOffer::IsDue() {
    return !BackendServerAddress().empty() && PlayFabLogin::PlayerLoginIsValid() &&
           !CPlayerData::m_HasFinishedTutorial && CPlayerData::m_TutorialIndex == 0 &&
           CPlayerData::m_TutorialSubgroupIndex == 0 && GameServiceManager::IsAvailable() &&
           !GameServiceManager::IsAuthenticated();
}

void ExistingShopOffer::OnActivated() {
    CEventManager::ListenWhileActive(this, &ExistingShopOffer::OnFinishPlayfabDataLoading);
}

void ExistingShopOffer::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) {
    if (m_HasAsked || !IsDue())
        return;
    // Set only when the offer is really shown, so a load that finds it not due leaves the question
    // open for a later one.
    m_HasAsked = true;
    SoundManager::GenericMenuOpen();
    m_Group->SetActive(true);
}

void ExistingShopOffer::OnPressSignIn() {
    SoundManager::GenericConfirm();
    m_Group->SetActive(false);
    // The profile's dialog asks; once signed in, the game restarts on the profile's account and its shop.
    GameServiceManager::ConnectGameService();
}

void ExistingShopOffer::OnPressNewShop() {
    SoundManager::GenericMenuClose();
    m_Group->SetActive(false);
}

} // namespace ff
