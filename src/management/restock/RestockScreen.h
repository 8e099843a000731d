// The vendor's orders and the warehouse. Open or not, it runs every order's timer and the store manager's reordering.
#pragma once

#include "management/restock/AutoManagerScreen.h"
#include "shopfloor/inventory/StockItem.h"

namespace ff {

class Label;
class RestockItemUI;
class ShelfScreen;
class StockItemUI;
struct CEventPlayer_DestinyPowerUpgraded;
struct CEventPlayer_StockUpdated;

class RestockScreen : public AutoManagerScreen {
public:
    void Init() override;
    /// The deliveries that arrived in that time, at most one for each order. They are not put into stock.
    List<StockItem> EvaluateOfflineTimePassed(double timePassed);
    /// Shows the orders that are unlocked.
    void EvaluateActiveRestockUI();
    void UpdateInventoryAmountUI();
    /// Points at the idle orders of an item, and scrolls to the first.
    void HighlightItem(EItemType item);
    void SetAutoBuyBtnOn(bool setEnable);

    /// Leaves for the shelf that has the most room for stock.
    void OnPressPlaceItem();

    /// Multiplies the quantity of every order.
    int m_DebugItemCountMultiplier = 100;
    /// The whole pool, and the rows that are bound to an order, in the order of the table.
    List<Handle<RestockItemUI>> m_RestockItemUIList;
    List<Handle<RestockItemUI>> m_ActiveRestockItemUIList;
    List<Handle<StockItemUI>> m_StockItemUIList;
    Handle<ShelfScreen> m_ShelfScreen;
    Handle<Label> m_ManagerHintText;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void SetManagerOn(bool setEnable) override { SetAutoBuyBtnOn(setEnable); }
    void OnStockUpdated(const CEventPlayer_StockUpdated&);
    void OnDestinyPowerUpgraded(const CEventPlayer_DestinyPowerUpgraded& event);

    void ArrangeRestockUI();
    void RunAutoBuyTimer();
    void PlaceManagerOrders();

    /// Seconds since the restock manager last ordered.
    float m_AutoBuyTimer = 0;
};

} // namespace ff
