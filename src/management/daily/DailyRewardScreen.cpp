/*
 * Offers the day's gems and collects them through the backend. The button on the shop floor starts
 * hidden and appears once the player's data has loaded or a new day is reported, if a claim is
 * open and the tutorial is finished. A direct press and a watched advert both end in Claim, and
 * the answer comes back to ServerClaimDailyRewardCallback. Only a successful answer hides the
 * button, shows the gems and closes the screen.
 */
#include "management/daily/DailyRewardScreen.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/AppEvents.h"
#include "core/events/CalendarEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Label.h"
#include "services/adverts/AdManager.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

void DailyRewardScreen::OnCreated() {
    m_DailyRewardBtn->SetActive(false);
}

void DailyRewardScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &DailyRewardScreen::OnDayKnown<CFabEvent_FinishPlayfabDataLoading>);
    CEventManager::ListenWhileActive(this, &DailyRewardScreen::OnDayKnown<CFabEvent_NewDayCallback>);
}

void DailyRewardScreen::ShowButtonIfClaimable() {
    if (PlayFabLogin::m_CanClaimDailyReward && CPlayerData::m_HasFinishedTutorial)
        m_DailyRewardBtn->SetActive(true);
}

void DailyRewardScreen::OnOpenScreen() {
    if (!GameInstance::m_IsOnline || !PlayFabLogin::m_CanClaimDailyReward)
        return;
    const Prices& prices = Prices::Get();
    const int destinyLevel = CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGem];
    // Doubled before the bonus is worked out, to match the doubled claim: with 5 daily gems, the
    // bonus is applied to 10.
    m_GemAmountText->SetText("+" + Text::Number(prices.WithDestinyBonus(2 * prices.dailyGems, destinyLevel)));
    ModalScreen::OnOpenScreen();
}

void DailyRewardScreen::PlayCloseSound() {
    SoundManager::GenericConfirm();
}

void DailyRewardScreen::OnPressClaimReward() {
    SoundManager::GenericConfirm();
    Claim();
}

void DailyRewardScreen::OnPressWatchAd() {
    if (m_IsWatchingAd)
        return;
    SoundManager::GenericConfirm();
    // First, since the bus drops a record that nobody listens for.
    CEventManager::AddListener(this, &DailyRewardScreen::OnFinishedCorvelWatchAd);
    AdManager::ShowAd(AdIndex::kDoubleDailyReward);
    // Asked of the manager rather than assumed, so that a press that starts no advert doesn't
    // block the next one.
    m_IsWatchingAd = AdManager::IsWatchingAd();
}

void DailyRewardScreen::OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event) {
    // Whichever advert finishes ends the wait, but only the one for this reward leads to a claim.
    CEventManager::RemoveListener(this, &DailyRewardScreen::OnFinishedCorvelWatchAd);
    m_IsWatchingAd = false;
    if (event.m_AdIndex == AdIndex::kDoubleDailyReward)
        Claim();
}

void DailyRewardScreen::Claim() {
    AwaitAnswer(PlayFabLogin::Server_ClaimDailyReward(true), this, &DailyRewardScreen::ServerClaimDailyRewardCallback);
}

void DailyRewardScreen::ServerClaimDailyRewardCallback(const CFabEvent_ServerClaimDailyRewardCallback& answer) {
    // A failed claim leaves the button and the screen as they are, so that the player can try
    // again.
    if (!answer.m_IsSuccess) {
        PlayFabLogin::TestConnectionValid();
        return;
    }
    // The gems and the end of today's claim come with the answer itself.
    m_DailyRewardBtn->SetActive(false);
    GameInstance::m_StopCoinGemTextLerp = false;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(answer.m_GemAmount, false));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, answer.m_GemAmount);
    OnCloseScreen();
}

} // namespace ff
