// Manages the piece of furniture that was tapped: fills, empties, upgrades or unlocks a shelf, or upgrades a play
// table. Open or not, it runs the tables' games and the store manager's refilling. It also offers a new room.
#pragma once

#include <optional>

#include "core/tables/StockItemData_Datatome.h"
#include "management/restock/AutoManagerScreen.h"
#include "management/shelves/ShelfRules.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

class Animation;
class HoldToRepeat;
class Image;
class Label;
class RestockScreen;
class ShelfItemUI;
class ShelfSelector;
class ShelfUnlockRoom;
struct CEventPlayer_GhostCardEffectUpdated;
struct CEventPlayer_NewRoomUnlocked;
struct CEventPlayer_NotEnoughItem;

class ShelfScreen : public AutoManagerScreen {
public:
    void Init() override;

    // ---- Choosing the piece

    void UpdateShelfType(EShelfType shelfType, bool refreshUI, ShelfSelector* shelf);
    /// -1 if the shop has no such piece.
    int GetShelfRoomIndex(EShelfType shelf) const;
    void OnPressGoNextShelf(bool reverse);
    /// Taps the managed piece again.
    void FocusOnShelf();
    /// Taps the unlocked shelf with the most free room, or a locked one to buy when all are full.
    void FocusOnShelfToFill();
    void HighlightItem(EItemType item);
    void HighlighUnlockButton();
    void HighlighUpgradeButton();

    // ---- Shelves

    void OnPressAddItemBtn() { SetAdding(true); }
    void OnPressRemoveItemBtn() { SetAdding(false); }
    /// Upgrades a play table too.
    void OnPressUpgradeButton();
    void OnPressUnlockShelf();
    Routine ChunkUpdate();
    /// Redraws the floor labels of at most `max` pieces, and returns whether that reached the end of the list.
    bool UpdateShelfUILimited(int start, int max);

    // ---- Prompts

    void ShowNotEnoughStockScreen();
    void OnPressGoRestockScreen();
    void OnPressCloseNotEnoughStockScreen(bool playSound);
    /// Takes the screen's place until it is confirmed.
    void OpenUnlockedRoomScreen(ShelfUnlockRoom* shelfUnlockRoom);
    void OnPressConfirmUnlockNewRoom();

    // ---- Play tables

    const List<Handle<ShelfSelector>>& GetPlayTableList() const { return m_PlayTableSelectorList; }
    void EvaluateOfflineTimePassed(double timePassed);
    void EvaluatePlayTableTotalWaitTime();
    void UpdatePlayTableDataUI();
    void OnPressUnlockPlayTable();
    void OnPressUpgradePlayTableButton();

    // ---- The store manager

    void SetAutoFillBtnOn(bool setEnable);
    /// Tops up the first unlocked shelf from that position in the list on.
    void AutoRefillAllShelf(int startIndex);

    /// All furniture, and the play tables among it, in reverse scene order.
    List<Handle<ShelfSelector>> m_ShelfSelectorList;
    List<Handle<ShelfSelector>> m_PlayTableSelectorList;
    List<Handle<ShelfItemUI>> m_ShelfItemUIList;
    int m_CurrentSelectedShelfIndex = 0;
    EShelfType m_CurrentShelfType = EShelfType::ShelfFrontA;

    // ---- Set by the scene

    Handle<SceneObject> m_ShelfSelectorGrp;
    Handle<RestockScreen> m_RestockScreen;
    /// Fades what would hide the focused piece.
    Handle<Animation> m_TopCanvasFadeAnim;
    Handle<SceneObject> m_ShelfScreenGrp, m_PlayTableScreenGrp;
    /// Shown while the piece is unlocked, and while it is locked.
    ObjectList m_UnlockShowList, m_LockShowList;
    /// Grey the buttons whose price can't be paid.
    ObjectList m_CannotUpgradeList, m_CannotUnlockList;
    Handle<SceneObject> m_UnlockHighlight, m_UpgradeHighlight;
    /// Mark the current mode.
    Handle<SceneObject> m_AddItemTabMark, m_RemoveItemTabMark;
    Handle<HoldToRepeat> m_UpgradeHold, m_PlayTableUpgradeHold;
    Handle<Image> m_FillBar;
    Handle<Label> m_NameText, m_LevelText, m_CapacityText, m_CurrentCapacityText, m_AddCapacityText;
    Handle<Label> m_UpgradeCostText, m_UnlockCostText;

    Handle<SceneObject> m_NotEnoughStockScreen, m_UnlockedRoomScreen;
    Handle<Image> m_NotEnoughItemImage;

    /// What each level of a table multiplies its three prices by.
    float m_PlayTableUpgradeCostMultiplier_Money = kPlayTablePriceGrowth.money;
    float m_PlayTableUpgradeCostMultiplier_Fame = kPlayTablePriceGrowth.fame;
    float m_PlayTableUpgradeCostMultiplier_DP = kPlayTablePriceGrowth.destinyPoints;
    Handle<SceneObject> m_PlaytableUpgradeBtn, m_WaitingPlayerText;
    Handle<Image> m_PlayTableFillBar;
    Handle<Label> m_PlayTableTimeText, m_PlayTableLevelText, m_UnlockPlayTableCostText, m_DPText;
    Handle<Label> m_PlayTableStorePointGainText, m_PlayTableStorePointLevelUpAddText;
    Handle<Label> m_PlayTableUpgradeMoneyCostText, m_PlayTableUpgradeFameCostText, m_PlayTableUpgradeDPCostText;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnBackKey() override;
    void SetManagerOn(bool setEnable) override { SetAutoFillBtnOn(setEnable); }
    template <class Event>
    void OnAmountsChanged(const Event&);
    void OnNotEnoughItem(const CEventPlayer_NotEnoughItem& event);
    void OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&);
    void OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event);

    ShelfSelector& CurrentSelector() const;
    void ListFurniture();
    void SetAdding(bool isAdding);
    void RefreshUI();
    void ReloadRows();
    void UpdateShelfDataUI();
    void UpdateCapacityUI();
    void MuteWhatCannotBePaid();
    void HidePointers();
    /// Pays for the managed piece, or reports that the coins are short.
    bool TryUnlock(int leaderboardPoints);
    void PayForLevel(BigNumberValue coins, int leaderboardPoints);
    void AnnounceLevel();

    bool IsPlayTableAtMaxLevel() const;
    /// The code of the first currency that the table's next level needs more of.
    std::optional<int> MissingForPlayTable() const;
    void UpdatePlayTableTimeUI();
    Routine DelayUpdateDPText();
    Routine DelayEvaluateOfflineTimePassed(double timePassed);
    void RunAutoRefillTimer();

    bool m_IsShelfUnlocked = false;
    bool m_IsAdding = true;
    /// A replayed absence announces hundreds of changes at once: they cost one reload.
    bool m_AreRowsStale = false;
    BigNumberValue m_UpgradeCost;
    BigNumberValue m_UnlockCost;
    EItemType m_NotEnoughItemType = EItemType::None;
    Handle<ShelfUnlockRoom> m_UnlockedRoom;

    bool m_IsPlayTable = false;
    int m_PlayTableIndex = 0;
    PlayTableUpgradeCostData m_PlayTableUpgradeCostData;
    /// Seconds that a play table's game lasts.
    float m_PlayTableTotalWaitTime = InventoryBase::GetPlayTableTotalWaitTIme();

    /// Seconds since the store manager last refilled.
    float m_AutoRefillTimer = 0;
    /// Where the next refill starts to look.
    int m_LastChunkIndex = 0;
};

} // namespace ff
