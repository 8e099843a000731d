/*
 * Keeps the amounts in the stock rows current. They are loaded at Init and at each opening, and
 * again when the stock changes while the screen is open. Opening and closing are announced through
 * queued events.
 */
#include "management/inventory/InventoryScreen.h"

#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "management/inventory/StockItemUI.h"

namespace ff {

void InventoryScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &InventoryScreen::OnStockUpdated);
}

void InventoryScreen::Init() {
    // Has to come first, since UpdateInventoryAmountUI walks this list.
    m_StockItemUIList = CastUIListTo<StockItemUI>();
    SetAllActive(m_UIList, true);
    UpdateInventoryAmountUI();
    GenericSliderScreen::Init();
}

void InventoryScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    UpdateInventoryAmountUI();
    CEventManager::QueueEvent(CEventPlayer_OnOpenInventoryScreen());
}

void InventoryScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseInventoryScreen());
}

void InventoryScreen::OnStockUpdated(const CEventPlayer_StockUpdated&) {
    // A closed screen can skip the change, because OnOpenScreen loads the amounts anew.
    if (m_IsScreenOpen)
        UpdateInventoryAmountUI();
}

void InventoryScreen::UpdateInventoryAmountUI() {
    for (StockItemUI* row : m_StockItemUIList)
        row->LoadAmount();
}

} // namespace ff
