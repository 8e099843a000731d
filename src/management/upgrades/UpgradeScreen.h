// The shop's upgrades, in four tabs: supplies, sell prices, customers and pack storage.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class UpgradeUI;
struct CEventPlayer_ShopUpgraded;
struct CEventPlayer_StockUpdated;

class UpgradeScreen : public GenericSliderScreen {
public:
    void Init() override;
    void OnPressSwitchUpgradeIndex(int index);
    void ArrangeUpgradeUI();
    void EvaluateUpgradeUI();
    /// Scrolls to that upgrade's row and points at it, if the current tab has one.
    void HighlightUpgrade(EUpgradeType upgradeType);

    /// The whole pool, and the rows of the current tab.
    List<Handle<UpgradeUI>> m_UpgradeUIList;
    List<Handle<UpgradeUI>> m_ActiveUpgradeUIList;
    /// The current tab, and the marks of which one is shown for it.
    int m_UpgradeIndex = 0;
    ObjectList m_TabMarkList;
    /// Shown to a player who has been reborn.
    Handle<SceneObject> m_DestinyPowerBtn;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnStockUpdated(const CEventPlayer_StockUpdated&);
    void OnShopUpgraded(const CEventPlayer_ShopUpgraded& event);

    void MarkCurrentTab();
};

} // namespace ff
