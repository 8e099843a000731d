/*
 * Takes one order from payment to stock. SetupPrice has to come first, since it sets the index
 * under which the other methods find the saved flag and timer. OnPressButton pays and starts the
 * order, RunTimer or EvaluateCompleteDuringOffline advances the saved timer, ProcessComplete ends
 * the run, and PutIntoStock adds the goods. m_IsProcessing and m_IsReady are the row's own view of
 * the saved state. When collecting is automatic, the ready state is skipped.
 */
#include "management/restock/RestockItemUI.h"

#include "core/events/CurrencyEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/StockItemData_Datatome.h"
#include "management/inventory/ItemDisplay.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/Numeric.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/analytics/CorvelAnalytic.h"
#include "shell/screens/HoldToRepeat.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"

namespace ff {

namespace {

bool CollectsByItself() {
    return ShopGameMode::Instance()->m_EnableAutoCollectRestock;
}

} // namespace

void RestockItemUI::SetupPrice(int index, const RestockItemData& data, BigNumberValue cost, int itemCountMultiplier) {
    m_StockIndex = index;
    m_UnlockUpgradeType = data.unlockUpgradeType;
    m_UnlockUpgradeLevel = data.unlockUpgradeLevel;
    m_ItemType = data.item;
    m_StockCount = SaturatingMultiply(data.itemCount, itemCountMultiplier);
    m_CostValue = cost;
    m_ProcessTimeOriginal = data.processTime;
    // This needs m_ProcessTimeOriginal, so it has to follow the assignment above.
    UpdateRestockTimer();

    m_NameText->SetText(InventoryBase::GetItemName(m_ItemType));
    ShowItemIcon(*m_ItemImage, m_ItemType);
    m_ItemCountText->SetText("X" + CountText(m_StockCount));
    m_CostText->SetText(PriceText(cost));
    m_FillImage->m_FillAmount = 0;
}

void RestockItemUI::Init() {
    SetCanAutoRestock(CPlayerData::GetCanAutoManagerRestockItem(m_StockIndex));
    m_ArrowIndicator->SetActive(false);
    UpdateRestockTimer();
    LoadTimer();
}

void RestockItemUI::LoadTimer() {
    m_ProcessTimer = CPlayerData::m_StockTimerList[m_StockIndex];
    m_IsProcessing = CPlayerData::m_IsStockProcessingList[m_StockIndex];
    // A waiting delivery is saved as an overdue order, and becomes ready again by completing.
    m_IsReady = false;
    EvaluateUI();
}

void RestockItemUI::UpdateRestockTimer() {
    const int level = CPlayerData::m_UpgradeList[EUpgradeType::DestinyReduceRestockTime];
    // The discount is taken from the original time, so repeated calls do not compound it: 60
    // seconds at a factor of 0.9 give 54 however often this runs.
    m_ProcessTime = DestinyDiscount(level) * m_ProcessTimeOriginal;
    ShowTimeLeft(m_ProcessTime);
}

bool RestockItemUI::IsUnlocked() const {
    return HasUpgradeLevel(m_UnlockUpgradeType, m_UnlockUpgradeLevel);
}

bool RestockItemUI::IsOnItsWay() const {
    // A delivery that waits keeps its saved flag, and only its timer tells it apart: with a time
    // of 60 seconds, a timer at 45 is on its way and one at 61 has arrived.
    return CPlayerData::m_IsStockProcessingList[m_StockIndex] &&
           CPlayerData::m_StockTimerList[m_StockIndex] < m_ProcessTime;
}

bool RestockItemUI::CanManagerOrder() const {
    return IsUnlocked() && m_CanAutoRestock && !CPlayerData::m_IsStockProcessingList[m_StockIndex];
}

// ---- Ordering

// The tutorial must never get stuck for want of coins.
bool RestockItemUI::CanPay() const {
    return !CPlayerData::m_HasFinishedTutorial || CPlayerData::m_CoinValue.IsMoreThanOrEqual(m_CostValue);
}

void RestockItemUI::OnPressButton() {
    m_ArrowIndicator->SetActive(false);
    // Each index has one saved flag and one timer, so a second order could be paid for but not
    // recorded.
    if (m_IsProcessing || m_IsReady) {
        m_Hold->Cancel();
        return;
    }
    if (!CanPay()) {
        m_Hold->Cancel();
        SoundManager::GenericCancel();
        CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(CEventPlayer_NotEnoughCurrency::kCoins));
        return;
    }
    ShopGameMode::ShowTapVFX(m_ProcessingGrp->Position());
    SoundManager::GenericConfirm();
    CorvelAnalytic::OnPressProcessStock(m_ItemType, m_StockCount);
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(m_CostValue, true));
    TransactionDisplayPopupGroup::ShowMoneyDecreasedAmountUI(m_CostValue);
    // The timer is not reset here. It starts from 0 because ClearSavedOrder left it there after
    // the previous delivery.
    CPlayerData::m_IsStockProcessingList[m_StockIndex] = true;
    m_IsProcessing = true;
    EvaluateUI();
}

void RestockItemUI::OnPressAutoManagerToggleButton() {
    SoundManager::GenericConfirm();
    SetCanAutoRestock(CPlayerData::ToggleAutoManagerRestockItem(m_StockIndex));
}

// ---- Delivery

void RestockItemUI::RunTimer() {
    // A reborn wipes the orders a while before the scene is rebuilt.
    if ((m_IsProcessing || m_IsReady) && !CPlayerData::m_IsStockProcessingList[m_StockIndex])
        LoadTimer();
    if (m_IsProcessing) {
        // The time is added to the saved timer first and then copied, so the player state holds
        // the progress at each frame.
        m_ProcessTimer = CPlayerData::m_StockTimerList[m_StockIndex] += Time::Delta();
        // Rounding keeps the value the same over many frames, so ShowTimeLeft seldom has to make a
        // new text.
        ShowTimeLeft(RoundHalfEven(m_ProcessTime - m_ProcessTimer));
        m_FillImage->m_FillAmount = m_ProcessTimer / m_ProcessTime;
        if (m_ProcessTimer < m_ProcessTime)
            return;
        ProcessComplete();
        if (CollectsByItself())
            PutIntoStock();
    } else if (m_IsReady && CollectsByItself()) {
        // This is reached when automatic collecting is switched on while a delivery is already
        // waiting.
        PutIntoStock();
    }
}

StockItem RestockItemUI::EvaluateCompleteDuringOffline(float timePassed) {
    LoadTimer();
    if (!m_IsProcessing)
        return {m_ItemType};
    // The time counts even if the order is not finished by it, and the row then goes on from
    // there.
    m_ProcessTimer = CPlayerData::m_StockTimerList[m_StockIndex] += timePassed;
    if (m_ProcessTimer < m_ProcessTime)
        return {m_ItemType};
    ProcessComplete();
    // The last value is the time since the delivery: a 60-second order at 50, after 100 seconds
    // away, stands at 150 and returns 90. When collecting is automatic, ProcessComplete has
    // already cleared the saved order, so the returned count is then the only record of the goods.
    return {m_ItemType, m_StockCount, m_ProcessTimer - m_ProcessTime};
}

void RestockItemUI::OnPressCollectButton() {
    if (!m_IsReady || CollectsByItself())
        return;
    SoundManager::GenericConfirm();
    PutIntoStock();
}

void RestockItemUI::ProcessComplete() {
    m_FillImage->m_FillAmount = 0;
    ShowTimeLeft(m_ProcessTime);
    m_IsProcessing = false;
    // A delivery that has to be collected by hand keeps its saved flag and full timer. After a
    // reload, LoadTimer takes it for an order under way, and the next RunTimer completes it again.
    m_IsReady = !CollectsByItself();
    if (!m_IsReady)
        ClearSavedOrder();
    EvaluateUI();
}

void RestockItemUI::PutIntoStock() {
    // The saved order goes together with the goods being added, since an order left behind would
    // be delivered a second time.
    ClearSavedOrder();
    InventoryBase::AddStock(m_ItemType, m_StockCount);
    TransactionDisplayPopupGroup::ShowArrivedItemAmountUI(m_ItemType, m_StockCount);
    CorvelAnalytic::OnFinishProcessStock(m_ItemType, m_StockCount);
    m_IsReady = false;
    EvaluateUI();
}

void RestockItemUI::ClearSavedOrder() const {
    CPlayerData::m_IsStockProcessingList[m_StockIndex] = false;
    CPlayerData::m_StockTimerList[m_StockIndex] = 0;
}

// ---- Display

void RestockItemUI::OnFrame() {
    // Checked at every frame, because the coins can change without this row being told.
    m_CannotPayGrp->SetActive(!CanPay());
}

void RestockItemUI::ShowTimeLeft(float seconds) {
    // The new value is stored while the old one is compared. The initial -1 differs from any time
    // of 0 or more, so the first one is written.
    if (std::exchange(m_ShownSeconds, seconds) != seconds)
        m_TimeLeft->SetText(GameInstance::GetTimeString(seconds));
}

void RestockItemUI::EvaluateUI() {
    // The order button stays active while the order is under way, with m_ProcessingGrp over it,
    // and gives way only to the collect button.
    m_CostGrp->SetActive(!m_IsReady);
    m_ProcessingGrp->SetActive(m_IsProcessing);
    m_CollectGrp->SetActive(m_IsReady);
}

void RestockItemUI::ShowArrowIndicator(bool isShown) {
    if (CPlayerData::m_HasFinishedTutorial)
        m_ArrowIndicator->SetActive(isShown);
}

} // namespace ff
