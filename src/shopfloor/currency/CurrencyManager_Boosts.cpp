// A boost's button hides once it was used, and for longer the more boosts were taken lately.
#include "shopfloor/currency/CurrencyManager.h"

#include "core/enums/ServiceEnums.h"
#include "core/events/ServiceEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/Random.h"
#include "platform/backend/Prices.h"

namespace ff {

namespace {

const BoostTimes& Times() {
    return Prices::Get().boosts;
}

// With 60 base seconds, 10 seconds per boost and 3 boosts taken, the wait is 60 + 10 * 3 = 90
// seconds.
Wait CoolDown(float baseSeconds) {
    // An older save may hold a count below nothing.
    return Wait(baseSeconds + Times().secondsPerBoostToday * std::max(CPlayerData::m_DailyBoostPowerupActivated, 0.0f));
}

} // namespace

void CurrencyManager::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    // Tells OnFinishHideLoadingScreen that the buttons are already settled, so that it does not
    // hide them again if the loading screen goes after the data came.
    m_HasInit = true;
    if (CPlayerData::m_HasFinishedTutorial)
        ResetBoostButtons();
    else
        HideBoostButtons();
}

void CurrencyManager::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    if (!m_HasInit)
        HideBoostButtons();
}

void CurrencyManager::TutorialFinished(const CEventPlayer_TutorialFinished&) {
    if (CPlayerData::m_HasFinishedTutorial)
        ResetBoostButtons();
}

void CurrencyManager::OnCloseWatchAdScreen(const CEventPlayer_CloseWatchAdScreen& event) {
    switch (event.m_AdIndex) {
    case AdIndex::kCustomerBoost: Start(DelayResetWatchAd1()); break;
    case AdIndex::kRestockBoost: Start(DelayResetWatchAd2()); break;
    case AdIndex::kMoneyBoost:
    case AdIndex::kGemBoost: Start(DelayResetWatchAd3()); break;
    default: break;
    }
}

void CurrencyManager::HideBoostButtons() {
    SetAllActive({m_WatchAdBtn1, m_WatchAdBtn2, m_WatchAdBtn3, m_WatchAdBtn4}, false);
}

// Even a fresh start hides the buttons first and makes the player wait out the cool-downs; none is
// offered straight away.
void CurrencyManager::ResetBoostButtons() {
    Start(DelayResetWatchAd1());
    Start(DelayResetWatchAd2());
    Start(DelayResetWatchAd3());
}

Routine CurrencyManager::DelayResetWatchAd1() {
    m_WatchAdBtn1->SetActive(false);
    // The boost count is read once, as the wait begins. Boosts taken during the wait lengthen
    // later cool-downs but not this one.
    co_await CoolDown(Times().customerSeconds);
    m_WatchAdBtn1->SetActive(true);
}

Routine CurrencyManager::DelayResetWatchAd2() {
    m_WatchAdBtn2->SetActive(false);
    co_await CoolDown(Times().restockSeconds);
    m_WatchAdBtn2->SetActive(true);
}

Routine CurrencyManager::DelayResetWatchAd3() {
    // Either of the two may be the one on show, so both are hidden. After the shared wait a draw
    // of 0 or 1 brings back just one.
    m_WatchAdBtn3->SetActive(false);
    m_WatchAdBtn4->SetActive(false);
    co_await CoolDown(Times().currencySeconds);
    (Random::Range(0, 2) == 0 ? m_WatchAdBtn3 : m_WatchAdBtn4)->SetActive(true);
}

} // namespace ff
