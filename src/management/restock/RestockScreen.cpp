/*
 * Binds the rows of a fixed pool to the orders of the stock table, then drives those rows for
 * timers, offline deliveries, highlighting and automatic ordering. The bound rows are gathered
 * once, on the first frame, and nearly everything after that walks this list. Progress itself
 * lives in CPlayerData, indexed by each row's stock index, so the rows mostly show and advance
 * shared state. Each frame runs the row timers first and then the manager's timer, which about
 * once a second places orders and pays for them with a single event.
 */
#include "management/restock/RestockScreen.h"

#include <ranges>

#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/inventory/StockItemUI.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockRules.h"
#include "management/shelves/ShelfScreen.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"

namespace ff {

// ---- Life

void RestockScreen::OnActivated() {
    AutoManagerScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &RestockScreen::OnStockUpdated);
    CEventManager::ListenWhileActive(this, &RestockScreen::OnDestinyPowerUpgraded);
}

void RestockScreen::OnFirstFrame() {
    AutoManagerScreen::OnFirstFrame();
    // The typed pool has to exist before the orders are arranged, since rows are drawn from it.
    m_RestockItemUIList = CastUIListTo<RestockItemUI>();
    ArrangeRestockUI();
}

// Gives each enabled order the next hidden row. Disabled orders take no row, and once the pool
// runs out the remaining orders get none.
void RestockScreen::ArrangeRestockUI() {
    const List<RestockItemData>& orders = Tables::Stock().m_RestockItemDataList;
    for (int index = 0; index < orders.Count(); ++index) {
        const RestockItemData& order = orders[index];
        RestockItemUI* row = FirstHidden(m_RestockItemUIList);
        if (order.isDisabled || !row)
            continue;
        const BigNumberValue unitPrice = InventoryBase::GetVendorItemPrice(order.item);
        // The row receives the position in the full table, so skipped orders do not shift the
        // numbering. The same multiplier goes into the price and to the row, which keeps cost and
        // quantity in step.
        row->SetupPrice(index, order, RestockPrice(order, unitPrice, m_DebugItemCountMultiplier),
                        m_DebugItemCountMultiplier);
        row->Object().SetParent(m_VerticalLayoutGrp);
        // Showing the row also marks it as taken: the next search for a hidden row would otherwise
        // find this one again.
        row->Object().SetActive(true);
        m_ActiveRestockItemUIList.push_back(row);
    }
}

void RestockScreen::Init() {
    for (RestockItemUI* row : m_ActiveRestockItemUIList)
        row->Init();
    for (StockItemUI* row : m_StockItemUIList)
        row->UpdateIconAndCostUI();
    AutoManagerScreen::Init();
    // Writes the saved setting back unchanged; the point of the call is to make the switch show
    // it.
    SetAutoBuyBtnOn(CPlayerData::m_AutoBuyEnabled);
    m_AutoManagerEditButton->SetActive(true);
}

void RestockScreen::OnFrame() {
    AutoManagerScreen::OnFrame();
    // Timers stand still until loading has finished.
    if (!m_FinishLoading)
        return;
    for (RestockItemUI* row : m_ActiveRestockItemUIList)
        row->RunTimer();
    RunAutoBuyTimer();
}

// Asks each bound row what arrived while the game was away. A count of 0 means nothing did and is
// left out, so the list can be empty.
List<StockItem> RestockScreen::EvaluateOfflineTimePassed(double timePassed) {
    List<StockItem> deliveries;
    for (RestockItemUI* row : m_ActiveRestockItemUIList)
        if (const StockItem item = row->EvaluateCompleteDuringOffline(static_cast<float>(timePassed)); item.count != 0)
            deliveries.push_back(item);
    return deliveries;
}

void RestockScreen::OnDestinyPowerUpgraded(const CEventPlayer_DestinyPowerUpgraded& event) {
    // Other upgrades leave the restock times alone, so their events are ignored.
    if (event.m_UpgradeType == EUpgradeType::DestinyReduceRestockTime)
        for (RestockItemUI* row : m_ActiveRestockItemUIList)
            row->UpdateRestockTimer();
}

// ---- What the player sees

void RestockScreen::OnOpenScreen() {
    AutoManagerScreen::OnOpenScreen();
    // Orders may have been unlocked since the last opening, so visibility is worked out again each
    // time.
    EvaluateActiveRestockUI();
    UpdateInventoryAmountUI();
    const bool isManagerAtWork = ShopGameMode::Instance()->m_EnableAutoCollectRestock;
    m_ManagerHintText->SetText(isManagerAtWork ? Tr("Orders stock for you") : Tr("Starts after your first break"));
    CEventManager::QueueEvent(CEventPlayer_OnOpenRestockScreen());
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kRestock, true));
}

void RestockScreen::OnCloseScreen() {
    AutoManagerScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseRestockScreen());
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kRestock, false));
}

// Hides locked rows without unbinding them, so their timers still run. It also leaves the
// manager's edit mode.
void RestockScreen::EvaluateActiveRestockUI() {
    for (RestockItemUI* row : m_ActiveRestockItemUIList)
        row->Object().SetActive(row->IsUnlocked());
    SetAutoManagerEditMode(false);
}

void RestockScreen::OnStockUpdated(const CEventPlayer_StockUpdated&) {
    // Changes that arrive while the screen is closed can be dropped, because opening it reloads
    // the amounts.
    if (m_IsScreenOpen)
        UpdateInventoryAmountUI();
}

void RestockScreen::UpdateInventoryAmountUI() {
    for (StockItemUI* row : m_StockItemUIList)
        row->LoadAmount();
}

// Locked rows and rows of other items lose their arrow. A matching order that is already
// processing keeps whatever arrow state it had and is never the scroll target.
void RestockScreen::HighlightItem(EItemType item) {
    constexpr float kAboveLowerEdge = 200;
    RestockItemUI* first = nullptr;
    for (RestockItemUI* row : m_ActiveRestockItemUIList) {
        if (!row->IsUnlocked() || row->m_ItemType != item) {
            row->ShowArrowIndicator(false);
        } else if (!row->IsProcessing()) {
            row->ShowArrowIndicator(true);
            first = first ? first : row;
        }
    }
    if (first)
        ScrollToUIDelayed(first->Object(), false, kAboveLowerEdge);
}

void RestockScreen::OnPressPlaceItem() {
    CloseScreen();
    m_ShelfScreen->FocusOnShelfToFill();
}

// ---- The store manager

void RestockScreen::SetAutoBuyBtnOn(bool setEnable) {
    CPlayerData::m_AutoBuyEnabled = setEnable;
    ShowManagerSwitch(setEnable);
}

// Time gathers only while the manager may work: automatic restocking is allowed and switched on,
// no offline time is waiting to be evaluated, and the shop has the manager enabled.
void RestockScreen::RunAutoBuyTimer() {
    constexpr float kInterval = 1;
    if (!GameInstance::m_CanAutoRestock || !CPlayerData::m_AutoBuyEnabled ||
        GameInstance::m_OfflineTimeToEvaluate != 0 || !ShopGameMode::Instance()->m_EnableAutoCollectRestock)
        return;
    // The timer also gathers during the tutorial, so the first round can follow as soon as the
    // tutorial ends.
    m_AutoBuyTimer += Time::Delta();
    if (!CPlayerData::m_HasFinishedTutorial || m_AutoBuyTimer < kInterval)
        return;
    // Resets to zero and drops the excess, so a frame of 2.5 seconds causes one round, not two.
    m_AutoBuyTimer = 0;
    // Takes one interval off per round and stops at zero: 0.4 left becomes 0, not -0.6.
    CPlayerData::m_AutoBuyTimeLeft = std::max(CPlayerData::m_AutoBuyTimeLeft - kInterval, 0.0);
    PlaceManagerOrders();
}

// The last orders are the most valuable, so they get the first claim on the coins.
void RestockScreen::PlaceManagerOrders() {
    // The two lists grow together, so a position in the prices also finds the row. With active
    // rows A, B and C all ready to order, position 0 is C.
    List<RestockItemUI*> rows;
    List<BigNumberValue> prices;
    for (RestockItemUI* row : Reversed(m_ActiveRestockItemUIList)) {
        if (row->CanManagerOrder()) {
            rows.push_back(row);
            prices.push_back(row->m_CostValue);
        }
    }
    const ManagerOrders orders = ChooseManagerOrders(prices, CPlayerData::m_CoinValue);
    for (const int chosen : orders.chosen) {
        RestockItemUI& row = *rows[chosen];
        // The saved state is set before the row reads its timer, so the row starts from zero as a
        // running order.
        CPlayerData::m_IsStockProcessingList[row.m_StockIndex] = true;
        CPlayerData::m_StockTimerList[row.m_StockIndex] = 0;
        row.LoadTimer();
    }
    // Nothing was chosen, or what was chosen costs nothing. Free orders have still been started
    // above.
    if (orders.spent.IsLessThanOrEqualZero())
        return;
    // One event and one popup cover the whole round, however many orders it placed.
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(orders.spent, true));
    TransactionDisplayPopupGroup::ShowMoneyDecreasedAmountUI(orders.spent);
}

} // namespace ff
