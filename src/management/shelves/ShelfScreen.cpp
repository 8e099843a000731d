// The screen's life, the choice of the piece, and its two prompts.
#include "management/shelves/ShelfScreen.h"

#include <ranges>

#include "core/events/CardEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/Tables.h"
#include "management/inventory/ItemDisplay.h"
#include "management/restock/RestockScreen.h"
#include "management/shelves/ShelfItemUI.h"
#include "management/shelves/ShelfRules.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "services/analytics/AppsFlyerManager.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff {

// ---- Life

// The lists are made this early because others ask for them on the same event that runs `Init`.
void ShelfScreen::OnCreated() {
    AutoManagerScreen::OnCreated();
    // Furniture is listed before the rows are cast; both lists are then ready for whoever reads
    // them during start-up.
    ListFurniture();
    m_ShelfItemUIList = CastUIListTo<ShelfItemUI>();
}

void ShelfScreen::OnActivated() {
    AutoManagerScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &ShelfScreen::OnAmountsChanged<CEventPlayer_StockUpdated>);
    CEventManager::ListenWhileActive(this, &ShelfScreen::OnAmountsChanged<CEventPlayer_ShelfAmountUpdated>);
    CEventManager::ListenWhileActive(this, &ShelfScreen::OnNotEnoughItem);
    CEventManager::ListenWhileActive(this, &ShelfScreen::OnNewRoomUnlocked);
    CEventManager::ListenWhileActive(this, &ShelfScreen::OnGhostCardEffectUpdated);
}

void ShelfScreen::Init() {
    // The front counter is marked as unlocked at every start and does not depend on a purchase.
    InventoryBase::SetShelfUnlock(EShelfType::CounterFront, true);
    EvaluatePlayTableTotalWaitTime();
    RefreshUI();
    AutoManagerScreen::Init();
    // Feeds the saved setting through the setter so that the switch shows it.
    SetAutoFillBtnOn(CPlayerData::m_AutoRefillEnabled);
    m_AutoManagerEditButton->SetActive(true);
}

void ShelfScreen::ListFurniture() {
    // Walking the children backwards sets the order of the list, which NextShelfIndex and
    // ShelfToFill use for their positions. NextShelfIndex expects the last room first, so the
    // order in the scene matters.
    for (const SceneObject* child : Reversed(m_ShelfSelectorGrp->Children())) {
        auto* piece = child->Get<ShelfSelector>();
        if (!piece)
            continue;
        // Read before the piece is added, so the count is the position this piece is about to
        // take.
        if (piece->m_ShelfType == m_CurrentShelfType)
            m_CurrentSelectedShelfIndex = m_ShelfSelectorList.Count();
        m_ShelfSelectorList.push_back(piece);
        // Play tables are in both lists: the full one for browsing, this one for their timers.
        if (piece->m_IsPlayTable)
            m_PlayTableSelectorList.push_back(piece);
    }
}

void ShelfScreen::OnFrame() {
    AutoManagerScreen::OnFrame();
    if (!m_FinishLoading)
        return;
    // Table timers and the refill timer run whether or not the screen is open; the work after the
    // open check is only for display.
    for (ShelfSelector* table : m_PlayTableSelectorList)
        table->RunTimer(Time::Delta());
    RunAutoRefillTimer();

    if (!m_IsScreenOpen)
        return;
    // Amount events only raise a flag, so many changes between two frames cost one reload. A flag
    // raised while the screen is closed waits for the next open frame.
    if (m_AreRowsStale)
        ReloadRows();
    if (m_IsPlayTable)
        UpdatePlayTableTimeUI();
    MuteWhatCannotBePaid();
}

template <class Event>
void ShelfScreen::OnAmountsChanged(const Event&) {
    m_AreRowsStale = true;
}

void ShelfScreen::OnOpenScreen() {
    AutoManagerScreen::OnOpenScreen();
    RefreshUI();
    m_TopCanvasFadeAnim->Play("FadeOffCanvasGroup");
}

void ShelfScreen::OnCloseScreen() {
    // Also stops here after a new room has been announced, because that path clears the open flag
    // itself. The shelf then stays selected and the fade is not played twice.
    if (!m_IsScreenOpen)
        return;
    ShopGameMode::Instance()->DeSelectGameShelf();
    AutoManagerScreen::OnCloseScreen();
    HidePointers();
    m_TopCanvasFadeAnim->Play("FadeInCanvasGroup");
}

// The out-of-stock prompt lies on top, so the first press closes only the prompt and the next one
// the screen.
void ShelfScreen::OnBackKey() {
    if (m_NotEnoughStockScreen->IsActive())
        OnPressCloseNotEnoughStockScreen(true);
    else
        CloseScreen();
}

// ---- Choosing the piece

ShelfSelector& ShelfScreen::CurrentSelector() const {
    // The index has to point into the list. ListFurniture and UpdateShelfType set it.
    return *m_ShelfSelectorList[m_CurrentSelectedShelfIndex];
}

// Makes a piece the current one and shows the panel for its kind. The piece must not be null and
// should be in the list, as its position there is what browsing starts from.
void ShelfScreen::UpdateShelfType(EShelfType shelfType, bool refreshUI, ShelfSelector* shelf) {
    m_CurrentShelfType = shelfType;
    // The position comes from the piece itself and not from its type, so it stays exact even if
    // two pieces share a type.
    m_CurrentSelectedShelfIndex = m_ShelfSelectorList.IndexOf(shelf);
    m_IsPlayTable = shelf->m_IsPlayTable;
    m_PlayTableIndex = shelf->m_PlayTableIndex;
    m_ShelfScreenGrp->SetActive(!m_IsPlayTable);
    m_PlayTableScreenGrp->SetActive(m_IsPlayTable);
    m_NameText->SetText(Tables::Stock().m_ShelfUpgradeData[shelfType].GetName());
    // The full refresh is optional, but the data of the shown panel is always updated.
    if (refreshUI)
        RefreshUI();
    if (m_IsPlayTable)
        UpdatePlayTableDataUI();
    else
        UpdateShelfDataUI();
}

// Gives the room of the first piece of that type, or -1 when no piece has it.
int ShelfScreen::GetShelfRoomIndex(EShelfType shelf) const {
    for (const ShelfSelector* piece : m_ShelfSelectorList)
        if (piece->m_ShelfType == shelf)
            return piece->m_RoomIndex;
    return -1;
}

// Builds the list of rooms in the same order as the pieces, so the position that comes back can be
// used directly. Wrapping around and passing over closed rooms is left to NextShelfIndex.
void ShelfScreen::OnPressGoNextShelf(bool reverse) {
    SoundManager::GenericConfirm();
    List<int> rooms;
    for (const ShelfSelector* piece : m_ShelfSelectorList)
        rooms.push_back(piece->m_RoomIndex);
    const int next = NextShelfIndex(rooms, m_CurrentSelectedShelfIndex, reverse, CPlayerData::m_UnlockedRoom);
    // Goes through the piece's own press handler, so browsing takes the same path as pressing the
    // piece.
    m_ShelfSelectorList[next]->OnPressShelf();
}

void ShelfScreen::FocusOnShelf() {
    CurrentSelector().OnPressShelf();
}

// Serves the restock screen's button for placing items. Each piece gets one entry, even those that
// cannot be filled, to keep the positions equal to those in the list of pieces.
void ShelfScreen::FocusOnShelfToFill() {
    List<FillCase> pieces;
    for (const ShelfSelector* piece : m_ShelfSelectorList) {
        const EShelfType shelf = piece->m_ShelfType;
        pieces.push_back(
            {.isShelf = shelf != EShelfType::CounterFront && !piece->m_IsPlayTable,
             .isUnlocked = InventoryBase::IsShelfUnlocked(shelf),
             .isInOpenRoom = piece->m_RoomIndex <= CPlayerData::m_UnlockedRoom,
             .room = InventoryBase::GetShelfMaxCapacity(shelf) - InventoryBase::GetShelfCurrentCapacity(shelf)});
    }
    const int chosen = ShelfToFill(pieces, m_CurrentSelectedShelfIndex);
    // When no piece is suitable, the current index comes back as it was, and that may lie outside
    // the list. In that case nothing is pressed.
    if (chosen >= 0 && chosen < m_ShelfSelectorList.Count())
        m_ShelfSelectorList[chosen]->OnPressShelf();
}

// Stops at the first row of the item; without one, neither the scroll position nor any arrow
// changes.
void ShelfScreen::HighlightItem(EItemType item) {
    constexpr float kAboveLowerEdge = 100;
    for (ShelfItemUI* row : m_ShelfItemUIList) {
        if (row->m_ItemType == item) {
            ScrollToUIDelayed(row->Object(), false, kAboveLowerEdge);
            row->ShowArrowIndicator(true);
            return;
        }
    }
}

void ShelfScreen::HighlighUnlockButton() {
    m_UnlockHighlight->SetActive(true);
}

void ShelfScreen::HighlighUpgradeButton() {
    m_UpgradeHighlight->SetActive(true);
}

// Clears the hints left by HighlightItem and by both button highlights, so they do not show at the
// next opening.
void ShelfScreen::HidePointers() {
    for (ShelfItemUI* row : m_ShelfItemUIList)
        row->ShowArrowIndicator(false);
    SetAllActive({m_UnlockHighlight, m_UpgradeHighlight}, false);
}

// ---- Out of stock

void ShelfScreen::OnNotEnoughItem(const CEventPlayer_NotEnoughItem& event) {
    // Kept because the restock button is pressed later, when the event is gone, and needs to know
    // which item to point at.
    m_NotEnoughItemType = event.m_ItemType;
    ShowItemIcon(*m_NotEnoughItemImage, event.m_ItemType);
    ShowNotEnoughStockScreen();
}

void ShelfScreen::ShowNotEnoughStockScreen() {
    SoundManager::GenericMenuOpen();
    m_NotEnoughStockScreen->SetActive(true);
}

void ShelfScreen::OnPressGoRestockScreen() {
    m_RestockScreen->OpenScreen();
    m_RestockScreen->HighlightItem(m_NotEnoughItemType);
    CloseScreen();
    // Closes the prompt without its sound, as the player is moving on and not dismissing it.
    OnPressCloseNotEnoughStockScreen(false);
}

void ShelfScreen::OnPressCloseNotEnoughStockScreen(bool playSound) {
    if (playSound)
        SoundManager::GenericMenuClose();
    m_NotEnoughStockScreen->SetActive(false);
}

// ---- A new room

void ShelfScreen::OpenUnlockedRoomScreen(ShelfUnlockRoom* shelfUnlockRoom) {
    SoundManager::PlayAudio("SFX_OpenChest");
    // The confirm button works on this room, so it has to be stored before the prompt can be
    // pressed.
    m_UnlockedRoom = shelfUnlockRoom;
    m_UnlockedRoomScreen->SetActive(true);
    // Not a closing: the camera stays held until the room has been shown.
    m_IsScreenOpen = false;
    m_CanEvaluateMaxScrollPos = false;
    // Hides the contents directly, since the regular closing would also deselect the shelf.
    m_ScreenGroup->SetActive(false);
    HidePointers();
}

void ShelfScreen::OnPressConfirmUnlockNewRoom() {
    constexpr int kLeaderboardPoints = 100;
    // Plays the fade that the regular closing would have played; it was left out when the room
    // prompt opened. It comes before the check, so the top canvas returns even without a room.
    m_TopCanvasFadeAnim->Play("FadeInCanvasGroup");
    if (!m_UnlockedRoom)
        return;
    SoundManager::PlayAudio("SFX_Gift", 0.15f, 1.5f);
    // Everything from here on needs the stored room: it is revealed first, then the prompt goes
    // away, and the points, the analytics event and the achievement follow.
    m_UnlockedRoom->ShowUnlockRoom();
    m_UnlockedRoomScreen->SetActive(false);
    CPlayerData::AddGlobalPointCache(kLeaderboardPoints);
    AppsFlyerManager::Instance()->UnlockedShopRoom(m_UnlockedRoom->m_RoomIndex);
    m_UnlockedRoom->ReportAchievement();
}

} // namespace ff
