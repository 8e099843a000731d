// Everything in the warehouse.
#pragma once

#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class StockItemUI;
struct CEventPlayer_StockUpdated;

class InventoryScreen : public GenericSliderScreen {
public:
    void Init() override;
    void UpdateInventoryAmountUI();

    // The generic UI list cast to stock rows. Init fills it, so a refresh before that has no rows
    // to update.
    List<Handle<StockItemUI>> m_StockItemUIList;

private:
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnStockUpdated(const CEventPlayer_StockUpdated&);
};

} // namespace ff
