/*
 * Binds pooled rows to upgrades, shows their level, effect and price, and sells the next level.
 * SetupPrice stores the upgrade and its highest level, then UpdateUI reads the player's level and
 * derives the price fields from it. The display and the purchase both work from those fields, so
 * they have to be refreshed after a level changes. A press buys at once through ProcessUpgrade
 * when no gems are due. A gem price goes to the server first, and m_AwaitedOffer blocks further
 * presses until the answer arrives.
 */
#include "management/upgrades/UpgradeUI.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "shell/screens/HoldToRepeat.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

// A row counts as free while it is hidden, so the whole pool is hidden first, and a bound row is
// activated before the next search. Upgrades that are disabled or still locked take no row. When
// the pool runs out the rest are left off: with 5 rows and 7 upgrades on offer, the first 5 show.
List<Handle<UpgradeUI>> UpgradeUI::Arrange(const List<Handle<UpgradeUI>>& rows, const List<UpgradeDataList>& upgrades,
                                           bool isDestinyPower, SceneObject& pool, SceneObject& layout) {
    for (UpgradeUI* row : rows) {
        row->Object().SetActive(false);
        row->Object().SetParent(&pool);
    }
    List<Handle<UpgradeUI>> inUse;
    for (const UpgradeDataList& upgrade : upgrades) {
        UpgradeUI* row = FirstHidden(rows);
        if (!row || upgrade.isDisabled || !HasUpgradeLevel(upgrade.unlockConditionType, upgrade.unlockConditionLevel))
            continue;
        row->SetupPrice(upgrade, isDestinyPower);
        row->Object().SetParent(&layout);
        row->Object().SetActive(true);
        inUse.push_back(row);
    }
    return inUse;
}

void UpgradeUI::OnActivated() {
    CEventManager::ListenWhileActive(this, &UpgradeUI::OnBalanceChanged<CEventPlayer_AddCoin>);
    CEventManager::ListenWhileActive(this, &UpgradeUI::OnBalanceChanged<CEventPlayer_ReduceCoin>);
    CEventManager::ListenWhileActive(this, &UpgradeUI::OnBalanceChanged<CEventPlayer_AddGem>);
    CEventManager::ListenWhileActive(this, &UpgradeUI::OnBalanceChanged<CEventPlayer_AddFame>);
    CEventManager::ListenWhileActive(this, &UpgradeUI::OnBalanceChanged<CEventPlayer_AddDP>);
}

template <class Event>
void UpgradeUI::OnBalanceChanged(const Event&) {
    // Level and price don't depend on the balance, so the texts stay as they are.
    ShadeButton();
}

// ---- Display

void UpgradeUI::SetupPrice(const UpgradeDataList& upgradeDataList, bool isDestinyPower) {
    const UpgradeDataList& upgrade = m_FullUpgradeDataList = upgradeDataList;
    m_UpgradeType = upgrade.upgradeType;
    m_UpgradeIndex = upgrade.upgradeIndex;
    m_IsDestinyPower = isDestinyPower;
    m_MaxLevel = MaxUpgradeLevel(upgrade);
    // A finger that is still down was buying what the row showed before.
    m_Hold->Cancel();

    m_UpgradeIcon->m_Sprite = upgrade.icon;
    m_UpgradeIcon->Object().SetLocalScale(upgrade.iconScale);
    m_UpgradeMiniIcon->m_Sprite = upgrade.iconMini;
    m_UpgradeMiniIcon->SetEnabled(static_cast<bool>(upgrade.iconMini));
    m_TitleText->SetText(upgrade.GetName());
    m_DescriptionText->SetText(upgrade.GetDescription());
    UpdateUI();
    // UpdateUI leaves the arrow alone, so a row taken from the pool would keep the one it had.
    m_ArrowIndicator->SetActive(false);
}

void UpgradeUI::UpdateUI() {
    const int level = CPlayerData::m_UpgradeList[m_UpgradeType];
    // Set before the calls below, because IsAtMaxLevel compares this field and they ask it. A
    // stored level of 12 with a maximum of 10 counts as 10, and so as MAX.
    m_CurrentLevel = std::min(level, m_MaxLevel);
    UpdateStatChangeUI(level);
    // At the highest level the first price still says which currency to show.
    const UpgradeData price = IsAtMaxLevel() ? m_FullUpgradeDataList.upgradeDataList.front()
                                             : UpgradePrice(m_FullUpgradeDataList, level, m_IsDestinyPower);
    m_UpgradeGoldCost = price.goldCost;
    m_UpgradeGemCost = price.gemCost;
    m_UpgradeFameCost = price.fameCost;
    m_LevelText->SetText(Tr("LV") + " " + (IsAtMaxLevel() ? Tr("MAX") : Text::Number(level)));
    m_MaxLevelGrp->SetActive(IsAtMaxLevel());
    ShowPrices();
    ShadeButton();
    if (m_UpgradeIndex == UpgradeDataList::kSupplyGroup && level == 0)
        ShowUnlockText();
    else
        ShowUpgradeText();
}

// A supply level is worth the order that it adds, so its row shows orders rather than levels.
std::optional<StatChange> UpgradeUI::SupplyStatChange(int level) const {
    const ShopGameMode* shop = ShopGameMode::Instance().Get();
    // Without a shop or its restock screen there are no orders to count, and the caller falls back
    // to the table's figures.
    if (m_UpgradeIndex != UpgradeDataList::kSupplyGroup || !shop || !shop->m_RestockManager)
        return std::nullopt;
    List<SupplyOrder> orders;
    for (const RestockItemUI* order : shop->m_RestockManager->m_ActiveRestockItemUIList)
        orders.push_back({order->m_UnlockUpgradeType, order->m_UnlockUpgradeLevel, order->m_StockCount});
    return SupplyOrderChange(orders, m_UpgradeType, level);
}

void UpgradeUI::UpdateStatChangeUI(int level) {
    const StatChange stat = SupplyStatChange(level).value_or(UpgradeStatChange(m_FullUpgradeDataList, level));
    m_StatBeforeText->SetText(stat.before);
    m_StatAfterText->SetText(IsAtMaxLevel() ? "   -" : stat.after);
}

void UpgradeUI::ShowPrices() {
    const auto show = [this](Label& label, std::string price) { label.SetText(IsAtMaxLevel() ? "-" : price); };
    show(*m_GoldCostText, PriceText(m_UpgradeGoldCost));
    show(*m_GemCostText, CountText(m_UpgradeGemCost));
    show(*m_FameCostText, CountText(m_UpgradeFameCost));
    show(*m_DPCostText, CountText(m_UpgradeFameCost));

    m_FameCostGrp->SetActive(!m_IsDestinyPower && m_UpgradeFameCost > 0);
    // Gems replace gold, while fame comes on top of either: a cost of 5 gems and 20 fame shows
    // those two and no gold. A destiny power shows its points alone.
    m_GoldCostGrp->SetActive(!m_IsDestinyPower && m_UpgradeGemCost <= 0);
    m_GemCostGrp->SetActive(!m_IsDestinyPower && m_UpgradeGemCost > 0);
    SetAllActive({m_DPCostGrp, m_DPBGGrp}, m_IsDestinyPower);
}

void UpgradeUI::ShadeButton() {
    // Passing false matters: this also runs on balance changes, which must not raise the
    // not-enough message.
    m_BtnCannotUpradeImage->SetActive(IsAtMaxLevel() || HasEnoughResourcesToUpgrade(false) != EUpgradeShortage::None);
}

void UpgradeUI::ShowArrowIndicator() {
    m_ArrowIndicator->SetActive(true);
}

void UpgradeUI::ShowUnlockText() {
    m_UnlockText->SetActive(true);
    m_UpgradeText->SetActive(false);
}

void UpgradeUI::ShowUpgradeText() {
    m_UnlockText->SetActive(false);
    m_UpgradeText->SetActive(true);
}

// ---- Buying

EUpgradeShortage UpgradeUI::HasEnoughResourcesToUpgrade(bool popupNotEnoughUI) const {
    using NotEnough = CEventPlayer_NotEnoughCurrency;
    const auto report = [popupNotEnoughUI](EUpgradeShortage shortage, int currency) {
        if (popupNotEnoughUI)
            CEventManager::QueueEvent(NotEnough(currency));
        return shortage;
    };
    // The first shortage found is the one reported, so a player short of both fame and coins hears
    // about fame. Having exactly the price is enough.
    if (m_IsDestinyPower && CPlayerData::m_DestinyPoint < m_UpgradeFameCost)
        return report(EUpgradeShortage::DestinyPoints, NotEnough::kDestinyPoints);
    if (!m_IsDestinyPower && CPlayerData::m_FamePoint < m_UpgradeFameCost)
        return report(EUpgradeShortage::Fame, NotEnough::kFame);
    if (CPlayerData::m_GemAmount < m_UpgradeGemCost)
        return report(EUpgradeShortage::Gems, NotEnough::kGems);
    if (!CPlayerData::m_CoinValue.IsMoreThanOrEqual(m_UpgradeGoldCost))
        return report(EUpgradeShortage::Coins, NotEnough::kCoins);
    return EUpgradeShortage::None;
}

void UpgradeUI::OnPressUpgrade() {
    // Two or more fingers buy nothing, and while an answer is awaited a second press would ask for
    // the same level again.
    if (Input::Touches().Count() >= 2 || m_AwaitedOffer)
        return;
    if (IsAtMaxLevel() || HasEnoughResourcesToUpgrade(true) != EUpgradeShortage::None) {
        // Ends the hold, or a finger still down would go on reporting the shortage.
        m_Hold->Cancel();
        return;
    }
    if (m_UpgradeGemCost <= 0) {
        ShopGameMode::ShowTapVFX(m_BtnGrp->Position());
        ProcessUpgrade();
        return;
    }
    ShopGameMode::ShowTapVFX(Object().Position());
    const Offer offer = CurrentOffer();
    // The lock is set just when there is an answer to wait for, since the callback is what clears
    // it.
    if (AwaitAnswer(
            PlayFabLogin::Server_ValidateGemPurchase(offer.gemCost, offer.type, offer.upgradeIndex, offer.fameCost),
            this, &UpgradeUI::ValidateGemPurchaseCallback))
        m_AwaitedOffer = offer;
    FirebaseAnalytic::LogSpendGem(m_UpgradeGemCost, "ShopUpgrade");
}

// The level and the price are handed out and saved with the answer, whether or not this row is still there.
void UpgradeUI::ValidateGemPurchaseCallback(const CFabEvent_ValidateGemPurchaseCallback& event) {
    // Cleared before the result is checked, so that a refusal or a failed call frees the button
    // too.
    m_AwaitedOffer.reset();
    if (!event.m_IsSuccess || !event.m_PurchaseSuccess)
        return;
    UpdateUI();
    SoundManager::PlayAudio("SFX_New");
}

void UpgradeUI::ProcessUpgrade() {
    Buy(CurrentOffer());
}

UpgradeUI::Offer UpgradeUI::CurrentOffer() const {
    return {m_UpgradeType, m_UpgradeIndex, m_IsDestinyPower, m_UpgradeGoldCost, m_UpgradeGemCost, m_UpgradeFameCost};
}

void UpgradeUI::Buy(const Offer& offer) {
    PayAndRaise(offer);
    // Has to follow the raise: it loads the next level's price, which a further press will pay.
    UpdateUI();
    SoundManager::PlayAudio("SFX_New");
}

} // namespace ff
