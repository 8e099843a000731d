// The errands of the shop itself: stock, shelves and upgrades.

#include "bot/Bot.h"

#include "bot/Judgement.h"
#include "core/state/CPlayerData.h"
#include "core/tables/Tables.h"
#include "management/restock/RestockItemUI.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfItemUI.h"
#include "management/shelves/ShelfScreen.h"
#include "management/upgrades/UpgradeScreen.h"
#include "management/upgrades/UpgradeUI.h"

#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <ranges>

namespace ff::bot {
namespace {

ShelfScreen& Shelves() {
    return *ShopGameMode::Instance()->m_ShelfScreen;
}

// The piece that the furniture sheet shows now. It changes with each StepToNextPiece, so callers
// ask again instead of keeping the reference.
const ShelfSelector& ManagedPiece() {
    return *Shelves().m_ShelfSelectorList[Shelves().m_CurrentSelectedShelfIndex];
}

// Pieces in rooms not yet open are ruled out first. A locked piece is judged by WantsNewPiece,
// which doesn't look at the piece itself, so when one locked piece in an open room is worth it,
// all of them are.
bool IsWorthAVisit(const ShelfSelector& piece) {
    if (piece.m_RoomIndex > CPlayerData::m_UnlockedRoom)
        return false;
    return InventoryBase::IsShelfUnlocked(piece.m_ShelfType) ? WantsLevel(piece.m_ShelfType, piece.m_RoomIndex)
                                                             : WantsNewPiece();
}

// Compares the manager's refill setting with what WantsOnShelves says now. Items that can't be
// ordered yet are never wrong, whatever their setting.
bool IsSetWrongly(const ShelfItemUI& row) {
    const int item = static_cast<int>(row.m_ItemType);
    return item < SupplyCount() && CPlayerData::GetCanAutoManagerRefillItem(item) != WantsOnShelves(row.m_ItemType);
}

// An order may take all the coins in hand, unlike the purchases in Judgement, which keep to a
// share. An item already being processed is not ordered twice.
bool WantsToOrder(const RestockItemUI& row) {
    constexpr int kPlenty = 5000;
    return row.IsUnlocked() && !CPlayerData::m_IsStockProcessingList[row.m_StockIndex] &&
           WantsOnShelves(row.m_ItemType) && InventoryBase::GetStockAmount(row.m_ItemType) < kPlenty &&
           Plain(row.GetCost()) <= Coins();
}

// Hidden rows are passed over, so the right tab has to be open before this is called.
const UpgradeUI& RowOf(SceneObject& screen, const UpgradeDataList& upgrade) {
    for (const UpgradeUI* row : screen.GetAllBelow<UpgradeUI>())
        if (row->Object().IsShown() && row->m_UpgradeType == upgrade.upgradeType)
            return *row;
    throw PlaytestError(upgrade.name + " has no row");
}

} // namespace

// Until the first break the manager orders nothing, and deliveries have to be collected.
void Bot::OrderStock() {
    const ShopGameMode& hub = *ShopGameMode::Instance();
    // There is nothing to do by hand only when both collecting and buying are automatic. With just
    // one of them, the rows still need a look.
    if (hub.m_EnableAutoCollectRestock && CPlayerData::m_AutoBuyEnabled)
        return;
    m_Hands.Tap("BottomBar/Restock");
    if (!CPlayerData::m_AutoBuyEnabled)
        m_Hands.Tap("ManagerSwitch");
    for (const RestockItemUI* row : hub.m_RestockManager->m_ActiveRestockItemUIList) {
        if (row->m_CollectGrp->IsShown())
            m_Hands.TapInList(*row->m_CollectGrp);
        // Asked after the collecting, so that it judges by the stock and coins of this moment.
        // Each order lowers what the rows further down can afford.
        if (WantsToOrder(*row))
            m_Hands.TapInList(*row->m_CostGrp);
    }
}

void Bot::OpenFurniture() {
    m_Hands.Tap("BottomBar/Restock");
    m_Hands.Tap("FillShelves");
}

void Bot::StepToNextPiece() {
    m_Hands.Tap("Frame/Next");
}

void Bot::ArrangeShelves() {
    const auto& rows = Shelves().m_ShelfItemUIList;
    // With the manager on and each row set as wanted, the sheet isn't opened at all.
    if (CPlayerData::m_AutoRefillEnabled && std::ranges::none_of(rows, [](auto row) { return IsSetWrongly(*row); }))
        return;
    OpenFurniture();
    // Goes on to an unlocked shelf, passing play tables and locked pieces. It needs at least one
    // such shelf to come to an end.
    while (ManagedPiece().m_IsPlayTable || !ManagedPiece().m_IsShelfUnlocked)
        StepToNextPiece();
    if (!CPlayerData::m_AutoRefillEnabled)
        m_Hands.Tap("ManagerSwitch");
    m_Hands.Tap("ManagerSettings");
    // The control flips the setting, so only rows that are wrong may be tapped; tapping a right
    // one would spoil it.
    for (const ShelfItemUI* row : rows)
        if (IsSetWrongly(*row))
            m_Hands.TapInList(*row->Object().Find("Settings/Auto"));
}

void Bot::BuyFurniture() {
    // Asked again before each round, because every purchase changes the coins, the prices and
    // perhaps the open rooms.
    const auto hasMoreToBuy = [] {
        return std::ranges::any_of(Shelves().m_ShelfSelectorList, [](auto piece) { return IsWorthAVisit(*piece); });
    };
    if (!hasMoreToBuy())
        return;
    OpenFurniture();
    // The prompt of a new room takes the sheet's place.
    for (int steps = 0; steps < kShelfTypeCount && HasTimeLeft() && Shelves().m_IsScreenOpen && hasMoreToBuy();) {
        if (IsWorthAVisit(ManagedPiece())) {
            m_Hands.Tap(ManagedPiece().m_IsShelfUnlocked ? "/Upgrade" : "Locked/Unlock");
            ++m_Visit.purchases;
        } else {
            StepToNextPiece();
            ++steps;
        }
    }
    // The sheet was replaced by a prompt, so that has to be answered before the next errand can
    // reach its buttons.
    if (!Shelves().m_IsScreenOpen) {
        constexpr double kSecondsToAdmire = 3;
        m_Hands.ClearPrompts();
        m_Game.Wait(kSecondsToAdmire);
    }
}

void Bot::BuyUpgrades() {
    const StockItemData_Datatome& table = Tables::Stock();
    // The lists are held by reference, so the tables aren't copied. Each is paired with the tab
    // that shows its rows.
    const std::pair<std::string_view, const List<UpgradeDataList>&> tabs[] = {
        {"Tabs/Supplies", table.m_UpgradeDataList},
        {"Tabs/Prices", table.m_UpgradeEarningDataList},
        {"Tabs/Customers", table.m_UpgradeCustomerDataList},
        {"Tabs/Storage", table.m_UpgradeCollectorCapacityDataList}};
    const UpgradeScreen& screen = *ShopGameMode::Instance()->m_UpgradeScreen;
    for (const auto& [tab, upgrades] : tabs) {
        // A tab without a wanted upgrade is skipped, and the screen opens only for the first tab
        // that has one.
        if (std::ranges::none_of(upgrades, [](const auto& upgrade) { return WantsUpgrade(upgrade, false); }))
            continue;
        if (!screen.m_IsScreenOpen)
            m_Hands.Tap("BottomBar/Upgrades");
        m_Hands.Tap(tab);
        BuyFromRows(screen.Object(), upgrades, false);
    }
}

// From the bottom up, where the newest are.
void Bot::BuyFromRows(SceneObject& screen, const List<UpgradeDataList>& upgrades, bool isDestinyPower) {
    for (const UpgradeDataList& upgrade : upgrades | std::views::reverse) {
        // One upgrade is bought level by level until WantsUpgrade says no, so the newest can use
        // up the coins before older ones get their turn.
        while (HasTimeLeft() && WantsUpgrade(upgrade, isDestinyPower)) {
            // Kept from before the tap: a higher level is the proof that the purchase went
            // through. The wait for it lasts up to 2 seconds.
            const int level = CPlayerData::m_UpgradeList[upgrade.upgradeType];
            m_Hands.TapInList(*RowOf(screen, upgrade).m_BtnGrp);
            // The manager may have spent the coins meanwhile.
            if (!m_Game.WaitUntil([&] { return CPlayerData::m_UpgradeList[upgrade.upgradeType] > level; }, 2))
                throw PlaytestError(upgrade.name + " was not bought");
            ++m_Visit.purchases;
            // A prompt left open could cover the button for the next level.
            m_Hands.ClearPrompts();
        }
    }
}

} // namespace ff::bot
