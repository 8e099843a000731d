// A shelf's panel: its rows, its fill, and buying it and its levels. And the store manager's refilling.
#include "management/shelves/ShelfScreen.h"

#include <fmt/format.h>

#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "core/tables/Tables.h"
#include "management/shelves/ShelfItemUI.h"
#include "management/shelves/ShelfRules.h"
#include "platform/Numeric.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/screens/HoldToRepeat.h"
#include "shopfloor/furniture/ShelfSelector.h"

namespace ff {

namespace {

bool CanPay(BigNumberValue price) {
    return CPlayerData::m_CoinValue.IsMoreThanOrEqual(price);
}

void ReportCoinsShort() {
    CEventManager::QueueEvent(CEventPlayer_NotEnoughCurrency(CEventPlayer_NotEnoughCurrency::kCoins));
}

// Moves stock from the warehouse to one shelf, item by item. Each item gets what RefillAmount
// grants from the room that earlier items left, so the order of GetAvailableItem decides who is
// served first when space is short. A full shelf returns before any item is looked at.
void Refill(ShelfSelector& selector) {
    const EShelfType shelf = selector.m_ShelfType;
    const int capacity = InventoryBase::GetShelfMaxCapacity(shelf);
    int room = capacity - InventoryBase::GetShelfCurrentCapacity(shelf);
    if (room <= 0)
        return;
    for (const EItemType item : InventoryBase::GetAvailableItem()) {
        if (!CPlayerData::GetCanAutoManagerRefillItem(static_cast<int>(item)))
            continue;
        // The player's setting is a reduction, so 30 gives a target of 70 percent. The limit on
        // the amount at once applies to each item separately, not to the shelf as a whole.
        const int amount = RefillAmount({
            .onShelf = InventoryBase::GetShelfItemAmount(shelf, item),
            .capacity = capacity,
            .room = room,
            .inWarehouse = InventoryBase::GetStockAmount(item),
            .targetPercent = 100 - CPlayerData::m_ShelfAutoBuyEditData[shelf].stockReducePercent[item],
            .mostAtOnce = CPlayerData::AutoFillShelfMaxAmountPerSecond(),
        });
        if (amount < 1)
            continue;
        // Both calls must use the same amount, or items would appear or vanish between warehouse
        // and shelf.
        InventoryBase::ReduceStock(item, amount);
        InventoryBase::AddShelfItem(shelf, item, amount);
        room -= amount;
    }
    selector.UpdateCapacityUI();
}

} // namespace

// ---- Display

void ShelfScreen::SetAdding(bool isAdding) {
    // Pressing the tab that is already chosen makes no sound and reloads nothing.
    if (m_IsAdding == isAdding)
        return;
    SoundManager::GenericConfirm();
    m_IsAdding = isAdding;
    RefreshUI();
}

// Reads the unlocked state anew into m_IsShelfUnlocked, which UpdateShelfDataUI and
// UpdatePlayTableDataUI rely on. After a change of piece or of its lock, call this before them.
void ShelfScreen::RefreshUI() {
    // The front counter is never for sale: showing it is enough to unlock it.
    if (m_CurrentShelfType == EShelfType::CounterFront)
        InventoryBase::SetShelfUnlock(m_CurrentShelfType, true);
    m_IsShelfUnlocked = InventoryBase::IsShelfUnlocked(m_CurrentShelfType);
    m_AddItemTabMark->SetActive(m_IsAdding);
    m_RemoveItemTabMark->SetActive(!m_IsAdding);
    SetAllActive(m_UnlockShowList, m_IsShelfUnlocked);
    SetAllActive(m_LockShowList, !m_IsShelfUnlocked);
    ReloadRows();
}

// Clears the stale mark first, even for a play table, which has no item rows to load. In adding
// mode the rows load through LoadAmount, in removing mode through LoadAmountOnShelf.
void ShelfScreen::ReloadRows() {
    m_AreRowsStale = false;
    if (m_IsPlayTable)
        return;
    for (ShelfItemUI* row : m_ShelfItemUIList) {
        if (m_IsAdding)
            row->LoadAmount(m_CurrentShelfType);
        else
            row->LoadAmountOnShelf(m_CurrentShelfType);
    }
    UpdateCapacityUI();
}

void ShelfScreen::UpdateShelfDataUI() {
    const StockItemData_Datatome& table = Tables::Stock();
    const ShelfUpgradeData& shelf = table.m_ShelfUpgradeData[m_CurrentShelfType];
    const int level = CPlayerData::m_ShelfInventoryData[m_CurrentShelfType].level;
    const int capacity = InventoryBase::GetShelfMaxCapacity(m_CurrentShelfType);
    m_CurrentCapacityText->SetText(CountText(capacity));
    m_LevelText->SetText(Text::Number(level));
    m_AddCapacityText->SetText("+" + CountText(shelf.capacityIncreasePerLevel));

    // Kept in a member because OnPressUpgradeButton charges this very value. It depends on the
    // level, so it must be worked out again after each upgrade.
    m_UpgradeCost =
        ShelfUpgradePrice(shelf.baseCost, CurrentSelector().m_RoomIndex, level, table.m_ShelfUpgradeCostMultiplier,
                          CPlayerData::m_UpgradeList[EUpgradeType::DestinyCheaperShelfUpgrade]);
    m_UpgradeCostText->SetText(PriceText(m_UpgradeCost));
    if (m_IsShelfUnlocked)
        return;
    // Counts every unlocked flag in the player data, so each piece bought makes the next shelf
    // dearer, whichever shelf that is.
    const auto& flags = CPlayerData::m_IsShelfUnlocked;
    m_UnlockCost = ShelfUnlockPrice(table.m_ShelfUnlockBaseCost, table.m_ShelfUnlockCostMultiplier,
                                    static_cast<int>(std::count(flags.begin(), flags.end(), true)));
    m_UnlockCostText->SetText(PriceText(m_UnlockCost));
}

void ShelfScreen::UpdateCapacityUI() {
    // A negative count is shown as 0, and a capacity of 0 gives an empty bar instead of a division
    // by zero. With 45 of 60 the share is 0.75, printed as 75%.
    const int current = std::max(InventoryBase::GetShelfCurrentCapacity(m_CurrentShelfType), 0);
    const int capacity = InventoryBase::GetShelfMaxCapacity(m_CurrentShelfType);
    const float share = capacity > 0 ? static_cast<float>(current) / static_cast<float>(capacity) : 0;
    m_FillBar->m_FillAmount = share;
    m_CapacityText->SetText(
        fmt::format("{}/{} ({}%)", CountText(current), CountText(capacity), RoundToInt(share * 100)));
}

void ShelfScreen::MuteWhatCannotBePaid() {
    // A table at its highest level greys the upgrade button however rich the player is.
    const bool canUpgrade = m_IsPlayTable ? !IsPlayTableAtMaxLevel() && !MissingForPlayTable() : CanPay(m_UpgradeCost);
    SetAllActive(m_CannotUpgradeList, !canUpgrade);
    SetAllActive(m_CannotUnlockList, !CanPay(m_UnlockCost));
}

// ---- Buying

void ShelfScreen::OnPressUpgradeButton() {
    if (m_IsPlayTable) {
        OnPressUpgradePlayTableButton();
        return;
    }
    if (!CanPay(m_UpgradeCost)) {
        ReportCoinsShort();
        m_UpgradeHold->Cancel();
        return;
    }
    // Dearer levels earn more leaderboard points: notation 0 gives 1, notation 3 gives 7. The
    // points are computed before UpdateShelfDataUI replaces m_UpgradeCost with the next price.
    PayForLevel(m_UpgradeCost, 2 * static_cast<int>(m_UpgradeCost.notation) + 1);
    UpdateShelfDataUI();
    UpdateCapacityUI();
    CEventManager::QueueEvent(CEventPlayer_ShelfAmountUpdated());
    AnnounceLevel();
}

// Shared by shelves and play tables. It doesn't check the balance, so the caller must have done
// so, and must refresh the panel afterwards because the stored price belongs to the old level.
void ShelfScreen::PayForLevel(BigNumberValue coins, int leaderboardPoints) {
    SoundManager::PlayAudio("SFX_New");
    CPlayerData::AddGlobalPointCache(leaderboardPoints);
    SoundManager::GenericConfirm();
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(coins, true));
    ++CPlayerData::m_ShelfInventoryData[m_CurrentShelfType].level;
}

// Call this once the level is raised, so that the piece on the floor and the listeners find the
// new one.
void ShelfScreen::AnnounceLevel() {
    CurrentSelector().OnShelfUpgraded();
    CEventManager::QueueEvent(CEventPlayer_ShelfUpgraded());
}

void ShelfScreen::OnPressUnlockShelf() {
    // Notation 0 earns 10 leaderboard points, notation 2 earns 50.
    if (TryUnlock(20 * static_cast<int>(m_UnlockCost.notation) + 10))
        UpdateShelfDataUI();
}

// Charges m_UnlockCost as the panel last computed it. When coins are short it reports that and
// changes nothing; otherwise the caller still has to redraw the level and prices.
bool ShelfScreen::TryUnlock(int leaderboardPoints) {
    if (!CanPay(m_UnlockCost)) {
        ReportCoinsShort();
        return false;
    }
    SoundManager::PlayAudio("SFX_Gift", 0.15f, 1.5f);
    CPlayerData::AddGlobalPointCache(leaderboardPoints);
    // Comes before RefreshUI, which reads this flag to swap the locked view for the unlocked one.
    InventoryBase::SetShelfUnlock(m_CurrentShelfType, true);
    if (m_IsPlayTable)
        CPlayerData::m_PlayTableLevelList[m_PlayTableIndex] = 1;
    SoundManager::GenericConfirm();
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(m_UnlockCost, true));
    CEventManager::QueueEvent(CEventPlayer_ShelfUnlocked());
    CurrentSelector().OnShelfUnlocked();
    RefreshUI();
    return true;
}

// ---- The store manager

void ShelfScreen::SetAutoFillBtnOn(bool setEnable) {
    // Until the tutorial is finished the switch does nothing, in either direction.
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    CPlayerData::m_AutoRefillEnabled = setEnable;
    ShowManagerSwitch(setEnable);
}

// Time counts only while refilling is allowed, and each interval serves at most one shelf, which
// spreads the work over many frames.
void ShelfScreen::RunAutoRefillTimer() {
    constexpr float kInterval = 0.2f;
    if (!GameInstance::m_CanAutoFillShelf || !CPlayerData::m_HasFinishedTutorial || !CPlayerData::m_AutoRefillEnabled)
        return;
    m_AutoRefillTimer += Time::Delta();
    if (m_AutoRefillTimer < kInterval)
        return;
    // Drops the excess instead of carrying it over: at 0.06 seconds a frame, the fourth frame
    // reaches 0.24 and the next interval starts from 0.
    m_AutoRefillTimer = 0;
    AutoRefillAllShelf(m_LastChunkIndex);
}

// Skips locked pieces and play tables. The search stops at the end of the list without wrapping,
// so a stretch with nothing to fill costs one turn, and the next call starts from the front.
void ShelfScreen::AutoRefillAllShelf(int startIndex) {
    for (int index = startIndex; m_ShelfSelectorList.HasIndex(index); ++index) {
        // Stored before the piece is tested, so that the return below resumes after the shelf just
        // served. In a list of 12, index 11 leads back to 0. An empty list never gets here, which
        // keeps the modulo from dividing by zero.
        m_LastChunkIndex = (index + 1) % m_ShelfSelectorList.Count();
        ShelfSelector& piece = *m_ShelfSelectorList[index];
        if (piece.m_IsShelfUnlocked && !piece.m_IsPlayTable) {
            Refill(piece);
            return;
        }
    }
}

// ---- Redrawing the floor's labels a few at a time

Routine ShelfScreen::ChunkUpdate() {
    constexpr int kPasses = 6;
    constexpr int kShelvesAtOnce = 8;
    constexpr float kPause = 0.1f;
    for (int pass = 0; pass < kPasses; ++pass) {
        UpdateShelfUILimited(0, kShelvesAtOnce);
        co_await Wait(kPause);
    }
}

bool ShelfScreen::UpdateShelfUILimited(int start, int max) {
    // The saturating sum lets a caller pass a huge maximum to mean the rest of the list. From 16
    // with a maximum of 8 in a list of 20, the end is 20 and the result true; from 8 it is 16 and
    // false.
    const int end = std::min(SaturatingAdd(start, max), m_ShelfSelectorList.Count());
    for (int index = start; index < end; ++index)
        if (ShelfSelector& piece = *m_ShelfSelectorList[index]; piece.m_IsShelfUnlocked && !piece.m_IsPlayTable)
            piece.UpdateCapacityUI();
    const bool isAtEnd = end == m_ShelfSelectorList.Count();
    // AutoRefillAllShelf starts from this same index on its next turn.
    m_LastChunkIndex = isAtEnd ? 0 : end;
    return isAtEnd;
}

} // namespace ff
