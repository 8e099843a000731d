// What the shop floor asks of the shelf, upgrade, restock, away-report and special-event screens
// (shopfloor/hub/Upstairs.h).
#include "shopfloor/hub/Upstairs.h"

#include <ranges>

#include "management/events/SpecialEventScreen.h"
#include "management/reports/OfflineReportScreen.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "management/upgrades/UpgradeScreen.h"

namespace ff::Upstairs {

// The conversion to the base class compiles only where ShelfScreen is fully defined. Code that has
// just a forward declaration of it can call this instead.
ModalScreen& AsScreen(ShelfScreen& screen) {
    return screen;
}

ModalScreen& AsScreen(UpgradeScreen& screen) {
    return screen;
}

void UpdateShelfType(ShelfScreen& screen, EShelfType shelfType, bool refreshUI, ShelfSelector* shelf) {
    screen.UpdateShelfType(shelfType, refreshUI, shelf);
}

int GetShelfRoomIndex(const ShelfScreen& screen, EShelfType shelf) {
    return screen.GetShelfRoomIndex(shelf);
}

// Refers to the screen's own list: it follows later changes there and mustn't be kept longer than
// the screen.
const List<Handle<ShelfSelector>>& ShelfSelectorList(const ShelfScreen& screen) {
    return screen.m_ShelfSelectorList;
}

const List<Handle<ShelfSelector>>& GetPlayTableList(const ShelfScreen& screen) {
    return screen.GetPlayTableList();
}

void HighlightItem(ShelfScreen& screen, EItemType item) {
    screen.HighlightItem(item);
}

void HighlighUnlockButton(ShelfScreen& screen) {
    screen.HighlighUnlockButton();
}

void HighlighUpgradeButton(ShelfScreen& screen) {
    screen.HighlighUpgradeButton();
}

void EvaluateOfflineTimePassed(ShelfScreen& screen, double timePassed) {
    screen.EvaluateOfflineTimePassed(timePassed);
}

void OpenUnlockedRoomScreen(ShelfScreen& screen, ShelfUnlockRoom* shelfUnlockRoom) {
    screen.OpenUnlockedRoomScreen(shelfUnlockRoom);
}

void OnPressSwitchUpgradeIndex(UpgradeScreen& screen, int index) {
    screen.OnPressSwitchUpgradeIndex(index);
}

void HighlightUpgrade(UpgradeScreen& screen, EUpgradeType upgradeType) {
    screen.HighlightUpgrade(upgradeType);
}

// Shares its name with the shelf screen's version; the type of the first argument picks between
// them, and only this one hands back a list of stock.
List<StockItem> EvaluateOfflineTimePassed(RestockScreen& screen, double timePassed) {
    return screen.EvaluateOfflineTimePassed(timePassed);
}

// Copies the values of each active row that a manager can order, in the list's order, so that
// later changes to a row don't reach the result. It is empty if no row qualifies. The values are
// matched to StandingOrder's fields by position, so a change in the order of those fields has to
// be made here too.
List<StandingOrder> ManagerOrders(const RestockScreen& screen) {
    List<StandingOrder> orders;
    for (const RestockItemUI* row : screen.m_ActiveRestockItemUIList)
        if (row->CanManagerOrder())
            orders.push_back(
                {row->m_StockIndex, row->m_ItemType, row->m_StockCount, row->m_CostValue, row->m_ProcessTime});
    return orders;
}

// The index must belong to a row in the active list, as those from ManagerOrders do while the list
// is unchanged, because the row found is used directly. If two rows shared an index, the first
// would be taken.
void LoadTimer(RestockScreen& screen, int stockIndex) {
    (*std::ranges::find(screen.m_ActiveRestockItemUIList, stockIndex, &RestockItemUI::m_StockIndex))->LoadTimer();
}

void SetNoSaleReason(OfflineReportScreen& screen, ENoSaleReason reason) {
    screen.SetNoSaleReason(reason);
}

// Several neighbours have the same type: the two texts, the two stock lists and the last two
// counts. Swapped arguments would still compile, so the order needs care.
void UpdateOfflineData(OfflineReportScreen& screen, const Text& timeString, const Text& maxTimeString,
                       float timePercent, int totalCustomer, BigNumberValue totalEarning,
                       const List<StockItem>& itemSoldList, const List<StockItem>& stockItemProcessedList,
                       int storePointEvaluateCount, int storePointAdded) {
    screen.UpdateOfflineData(timeString, maxTimeString, timePercent, totalCustomer, totalEarning, itemSoldList,
                             stockItemProcessedList, storePointEvaluateCount, storePointAdded);
}

void OnPressSpecialEventCustomer(SpecialEventScreen& screen) {
    screen.OnPressSpecialEventCustomer();
}

} // namespace ff::Upstairs
