/*
 * Grants boosts at once, without opening a screen. The Open methods and the event of a finished
 * advert all lead to GivePowerup, which hides the button, counts the boost and hands out the
 * reward for its index. The crowd and the restock hour go to ShopGameMode and coins go out on the
 * bus, but gems wait for the server's answer. For coins the amount must be set before GivePowerup
 * runs, since it is read from a member.
 */
#include "services/boosts/WatchAdScreen.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

#include <algorithm>

namespace ff {

namespace {

constexpr BigNumberValue kSmallestMoneyBoost{ENumberNotation::K, 200};
constexpr float kLargestDivisor = 5;
// Only the size of the visual burst; the amount gained travels in the event.
constexpr int kCoinsInBurst = 100;

void Replay(SceneObject& effect) {
    // Switched off first, so that an effect still active from an earlier boost starts again.
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

BigNumberValue MoneyBoostAmount(BigNumberValue highestSpending, BigNumberValue supplyMinimum) {
    BigNumberValue amount = highestSpending;
    amount.AddValue(supplyMinimum);
    // Grows by one with every factor of a thousand, and evenly in between.
    const float divisor = std::min(static_cast<float>(amount.notation) + amount.value / 100 * 0.1f, kLargestDivisor);
    // Below a thousand coins the divisor is under 1, and the quotient never reaches the smallest boost.
    amount.DivideValue(divisor > 0 ? divisor : 1);
    return amount.IsMoreThan(kSmallestMoneyBoost) ? amount : kSmallestMoneyBoost;
}

void WatchAdScreen::OnActivated() {
    // The other screens start to listen only after they have asked. Without this handler their event would be dropped.
    CEventManager::ListenWhileActive(this, &WatchAdScreen::OnFinishedCorvelWatchAd);
}

void WatchAdScreen::OpenScreen() {
    GivePowerup(AdIndex::kCustomerBoost);
}

void WatchAdScreen::OpenReduceRestockTimeScreen() {
    GivePowerup(AdIndex::kRestockBoost);
}

void WatchAdScreen::OpenMoneyBoostScreen() {
    // Must come before GivePowerup, which puts this member into the coin event.
    m_MoneyBoostGainAmount =
        MoneyBoostAmount(CPlayerData::m_HighestSpendingReached, CPlayerData::GetMoneyBoostMinimum());
    GivePowerup(AdIndex::kMoneyBoost);
}

void WatchAdScreen::OpenGemBoostScreen() {
    GivePowerup(AdIndex::kGemBoost);
}

void WatchAdScreen::HideAdButton(int adIndex) {
    CEventManager::QueueEvent(CEventPlayer_CloseWatchAdScreen(adIndex));
}

void WatchAdScreen::GivePowerup(int adIndex) {
    HideAdButton(adIndex);
    // Counted on request, so a gem boost counts even if the server then refuses it.
    CPlayerData::m_DailyBoostPowerupActivated += 1;

    switch (adIndex) {
    case AdIndex::kCustomerBoost:
        Replay(*m_CustomerBoostVFX);
        ShopGameMode::Instance()->BoostCustomerChance();
        break;
    case AdIndex::kRestockBoost:
        Replay(*m_RestockTimeBoostVFX);
        // Takes an hour off the orders on their way.
        ShopGameMode::Instance()->FinishWatchAdReduceRestockTime(kSecondsPerHour);
        break;
    case AdIndex::kMoneyBoost:
        CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst);
        CEventManager::QueueEvent(CEventPlayer_AddCoin(m_MoneyBoostGainAmount));
        CorvelAnalytic::FinishWatchAdGoldBoost();
        break;
    case AdIndex::kGemBoost:
        // Nothing is granted or reported here; both wait for the callback.
        AwaitAnswer(PlayFabLogin::Server_FinishWatchGemAd(), this, &WatchAdScreen::ValidateGemPurchaseCallback);
        break;
    // Any other index gets no reward here, only the button's event and the count above.
    default: break;
    }
}

void WatchAdScreen::ValidateGemPurchaseCallback(const CFabEvent_ValidateGemPurchaseCallback& answer) {
    // Both are needed: the call itself must succeed, and the server must have accepted the
    // purchase.
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess)
        return;
    // The gems come with the answer itself.
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, answer.m_Cost);
    CorvelAnalytic::FinishWatchAdGemBoost();
}

void WatchAdScreen::OnFinishedCorvelWatchAd(const CEventPlayer_FinishedCorvelWatchAd& event) {
    // Set for every finished advert, before its index is looked at, so the menu can be dragged
    // again whatever the reward.
    GameInstance::m_CanDragMainMenuSlider = true;
    GivePowerup(event.m_AdIndex);
}

} // namespace ff
