/*
 * Shows one item either as warehouse stock to add or as shelf stock to take back, and carries out
 * the presses on that row. Loading the row fixes the shelf and the mode, and later presses rely on
 * both, so a row has to be loaded before it is used. Moves go through InventoryBase, limited by
 * the step size, the source amount and, when adding, the free room. Step levels and the manager's
 * settings are kept in CPlayerData, and the row only mirrors them. During the tutorial the basic
 * card pack may be placed even with an empty warehouse.
 */
#include "management/shelves/ShelfItemUI.h"

#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "management/inventory/ItemDisplay.h"
#include "management/shelves/ShelfRules.h"
#include "management/upgrades/UpgradeRules.h"
#include "platform/ui/Label.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

// Step level 1 moves 1,000 at a press.
constexpr int kTutorialStepLevel = 1;
/// What the tutorial puts on a shelf when the warehouse is empty.
constexpr int kTutorialCredit = 500;

// Room is shared by all items on the shelf, so other items can use up the places this one needs.
int RoomOn(EShelfType shelf) {
    return InventoryBase::GetShelfMaxCapacity(shelf) - InventoryBase::GetShelfCurrentCapacity(shelf);
}

} // namespace

// ---- Display

void ShelfItemUI::LoadAmount(EShelfType shelfType) {
    Load(shelfType, true, InventoryBase::GetStockAmount(m_ItemType));
}

void ShelfItemUI::LoadAmountOnShelf(EShelfType shelfType) {
    Load(shelfType, false, InventoryBase::GetShelfItemAmount(shelfType, m_ItemType));
}

void ShelfItemUI::Load(EShelfType shelfType, bool isAdding, int amount) {
    UnlockCheck();
    // Stored first, because the percentage shown further down is looked up by this shelf.
    m_ShelfType = shelfType;
    m_IsAdding = isAdding;
    m_NameText->SetText(InventoryBase::GetItemName(m_ItemType));
    ShowItemIcon(*m_Image, m_ItemType);
    // A negative amount is shown as X0.
    m_AmountText->SetText("X" + CountText(std::max(amount, 0)));
    m_PlaceText->SetText(isAdding ? Tr("In stock") : Tr("On shelf"));

    // The tutorial uses a fixed step and leaves the player's saved level untouched here.
    m_CurrentShelfAddItemAmountLevel =
        CPlayerData::m_HasFinishedTutorial ? CPlayerData::m_ShelfAddItemAmountLevel[m_ItemType] : kTutorialStepLevel;
    UpdateAddAmountUI();
    m_AddBtn->SetActive(isAdding);
    m_ReduceBtn->SetActive(!isAdding);
    // An empty warehouse does not grey the button for an item on credit, but a full shelf always
    // does.
    m_CannotAddGrp->SetActive((amount <= 0 && !IsOnCredit()) || RoomOn(shelfType) <= 0);
    m_CannotReduceGrp->SetActive(amount <= 0);

    ShowAutoRestockPercent();
    SetCanAutoRestock(CPlayerData::GetCanAutoManagerRefillItem(static_cast<int>(m_ItemType)));
}

void ShelfItemUI::UnlockCheck() {
    Object().SetActive(HasUpgradeLevel(m_UnlockConditionType, m_UnlockConditionLevel));
}

// One step size serves both directions, so both labels change together.
void ShelfItemUI::UpdateAddAmountUI() {
    m_AddAmount = ShelfStepSize(m_CurrentShelfAddItemAmountLevel);
    m_AddAmountText->SetText("+" + CountText(m_AddAmount));
    m_ReduceAmountText->SetText("-" + CountText(m_AddAmount));
}

void ShelfItemUI::ShowArrowIndicator(bool isShown) {
    m_ArrowIndicator->SetActive(isShown);
}

// ---- Moving stock

void ShelfItemUI::OnPressAddMinusButton() {
    if (m_IsAdding)
        AddToShelf();
    else
        TakeFromShelf();
}

// Credit ends with the tutorial; from then on an empty warehouse blocks this item like the others.
bool ShelfItemUI::IsOnCredit() const {
    return !CPlayerData::m_HasFinishedTutorial && m_ItemType == EItemType::BasicCardPack;
}

void ShelfItemUI::AddToShelf() {
    const int stock = InventoryBase::GetStockAmount(m_ItemType);
    if (stock <= 0 && !IsOnCredit()) {
        // The shelf screen answers this event with its out-of-stock prompt.
        CEventManager::QueueEvent(CEventPlayer_NotEnoughItem(m_ItemType));
        return;
    }
    // With 250 in stock, a step of 100 and room for 30, 30 move. On credit with room for 800, 500
    // move, since the step size is not used there.
    const int moved = std::min(RoomOn(m_ShelfType), stock > 0 ? std::min(stock, m_AddAmount) : kTutorialCredit);
    if (moved <= 0)
        return;
    ShopGameMode::ShowTapVFX(m_AddBtn->Position());
    InventoryBase::ReduceStock(m_ItemType, moved);
    InventoryBase::AddShelfItem(m_ShelfType, m_ItemType, moved);
    ShowArrowIndicator(false);
    SoundManager::GenericConfirm();
}

// Takes the smaller of the step and what lies on the shelf: with 40 left and a step of 100, all 40
// go back.
void ShelfItemUI::TakeFromShelf() {
    const int taken = std::min(InventoryBase::GetShelfItemAmount(m_ShelfType, m_ItemType), m_AddAmount);
    if (taken <= 0)
        return;
    ShopGameMode::ShowTapVFX(m_ReduceBtn->Position());
    InventoryBase::AddStock(m_ItemType, taken);
    InventoryBase::RemoveShelfItem(m_ShelfType, m_ItemType, taken);
    SoundManager::GenericConfirm();
}

// Together with the check for minus, this keeps the saved level within 0 to 4, the positions
// ShelfStepSize has a step for.
void ShelfItemUI::OnPressAddCountLevel() {
    if (CPlayerData::m_ShelfAddItemAmountLevel[m_ItemType] < kMaxStepLevel)
        ChangeCountLevel(1);
}

void ShelfItemUI::OnPressMinusCountLevel() {
    if (CPlayerData::m_ShelfAddItemAmountLevel[m_ItemType] > 0)
        ChangeCountLevel(-1);
}

void ShelfItemUI::ChangeCountLevel(int change) {
    // The level is saved per item, not per shelf, so the new step holds for this item on other
    // shelves too.
    m_CurrentShelfAddItemAmountLevel = CPlayerData::m_ShelfAddItemAmountLevel[m_ItemType] += change;
    UpdateAddAmountUI();
    SoundManager::GenericConfirm();
}

// ---- The store manager's settings

void ShelfItemUI::OnPressAutoManagerToggleButton() {
    SoundManager::GenericConfirm();
    // The toggle returns the new state, which the row then shows. Unlike the percentage below, it
    // is kept per item and not per shelf.
    SetCanAutoRestock(CPlayerData::ToggleAutoManagerRefillItem(static_cast<int>(m_ItemType)));
}

// What is saved is the reduction from a full shelf, so lowering the target raises the number. At a
// reduction of 30 the label reads 70%; pressing reduce makes it 40 and the label 60%.
void ShelfItemUI::OnPressAddAutoRestockPercent(bool isReduce) {
    constexpr int kStep = 10;
    SoundManager::GenericConfirm();
    int& reduction = CPlayerData::m_ShelfAutoBuyEditData[m_ShelfType].stockReducePercent[m_ItemType];
    reduction = std::clamp(reduction + (isReduce ? kStep : -kStep), 0, 100);
    ShowAutoRestockPercent();
}

void ShelfItemUI::ShowAutoRestockPercent() {
    const int reduction = CPlayerData::m_ShelfAutoBuyEditData[m_ShelfType].stockReducePercent[m_ItemType];
    m_AutoRestockPercentText->SetText(std::to_string(100 - reduction) + "%");
}

} // namespace ff
