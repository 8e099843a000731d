/*
 * Runs one shop offer from its price label to the backend's answer. Init has to come first: it
 * stores the screen that a refused press reports to and, for a gold offer, fixes the amount that
 * is both displayed and sent. A press checks the gems locally and sends either a gold or a pack
 * request. The matching callback then adds the visible burst, or the achievement and analytics.
 */
#include "services/shop/IAPShopUI.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/enums/EnumNames.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Log.h"
#include "platform/ui/Label.h"
#include "services/achievements/AchievementManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "services/shop/ShopScreen.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

namespace {

constexpr int kCoinsInBurst = 100;

EAchievementID AchievementOf(EShopItem foilPack) {
    // The distance from the first foil pack is carried over to the achievements, so both enums
    // must list the tiers in the same order. FoilBasicPack gives 0 and so
    // achievementOpenFoilCommon.
    const int tier = static_cast<int>(foilPack) - static_cast<int>(EShopItem::FoilBasicPack);
    return static_cast<EAchievementID>(static_cast<int>(EAchievementID::achievementOpenFoilCommon) + tier);
}

} // namespace

void IAPShopUI::Init(ShopScreen* shopScreen) {
    m_ShopScreen = shopScreen;
    if (IsGoldOffer()) {
        m_MoneyBoostGainAmount = GoldGain();
        m_Text2->SetText("+" + GameInstance::GetBigNumberValueString(m_MoneyBoostGainAmount, true));
    }
    m_GemCostText->SetText(Text::Number(m_GemCost));
}

void IAPShopUI::OnFrame() {
    // Checked every frame, so the marker follows the gem balance without an event.
    m_CannotPayGrp->SetActive(!CanPay());
}

bool IAPShopUI::IsGoldOffer() const {
    // A range test: Gold1 to Gold3 must stay adjacent in the enum, with no other item between
    // them.
    return m_ShopItem >= EShopItem::Gold1 && m_ShopItem <= EShopItem::Gold3;
}

bool IAPShopUI::CanPay() const {
    return CPlayerData::m_GemAmount >= m_GemCost;
}

BigNumberValue IAPShopUI::GoldGain() const {
    BigNumberValue gain = CPlayerData::m_HighestSpendingReached;
    gain.AddValue(CPlayerData::GetMoneyBoostMinimum());
    gain.MultiplyValue(m_GoldGainMultiplyValue);
    // The minimum is a floor for the whole result. With a highest spending of 1000, a boost
    // minimum of 200 and a factor of 2 the gain is 2400; a floor of 5000 would replace it.
    return gain.IsMoreThan(m_GoldGainMinimum) ? gain : m_GoldGainMinimum;
}

void IAPShopUI::ShowArrowIndicator() {
    m_ArrowIndicator->SetActive(true);
}

void IAPShopUI::OnPressButton() {
    m_ArrowIndicator->SetActive(false);
    // Answers at once, without a request to the server, when the gems don't suffice. A balance
    // equal to the price is enough.
    if (!CanPay()) {
        Log::Info("Not enough gem");
        m_ShopScreen->ShowNotEnoughGemText();
        return;
    }
    if (IsGoldOffer())
        AwaitAnswer(PlayFabLogin::Server_ValidateShopGoldPurchase(m_ShopItem, m_MoneyBoostGainAmount), this,
                    &IAPShopUI::ValidateShopGoldPurchaseCallback);
    else
        AwaitAnswer(PlayFabLogin::Server_ValidateShopPackPurchase(m_ShopItem), this,
                    &IAPShopUI::ValidateShopPackPurchaseCallback);
    FirebaseAnalytic::LogSpendGem(m_GemCost, EnumName(m_ShopItem));
}

// The coins, the pack and the price are handed out and saved with the answer itself, so they are neither lost nor
// given twice whatever happens to this screen.
void IAPShopUI::ValidateShopGoldPurchaseCallback(const CFabEvent_ValidateShopGoldPurchaseCallback& answer) {
    // Both flags are needed: an answer that fails either one shows no coins.
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess)
        return;
    Log::Info("Gold purchase accepted: {}", answer.m_GoldGet);
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, kCoinsInBurst);
}

void IAPShopUI::ValidateShopPackPurchaseCallback(const CFabEvent_ValidateShopPackPurchaseCallback& answer) {
    if (!answer.m_IsSuccess || !answer.m_PurchaseSuccess)
        return;
    AchievementManager::UpdateAchievement(AchievementOf(m_ShopItem), 100, true);
    CorvelAnalytic::OpenPremiumPack(answer.m_PackGet);
    FirebaseAnalytic::OpenPremiumPack(answer.m_PackGet);
}

} // namespace ff
