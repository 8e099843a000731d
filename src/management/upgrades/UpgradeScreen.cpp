/*
 * Binds a pool of rows to the upgrades of the current tab. The pool is gathered on the first
 * frame, and UpgradeUI::Arrange picks from it the rows to show. Opening the screen, switching tabs
 * and an upgrade that unlocks something go through it again. Other changes take the lighter path
 * through EvaluateUpgradeUI, which refreshes the rows that are already bound. The tab index picks
 * the table's list, so it has to be set before the rows are arranged.
 */
#include "management/upgrades/UpgradeScreen.h"

#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/upgrades/UpgradeRules.h"
#include "management/upgrades/UpgradeUI.h"

namespace ff {

namespace {

// Pointers keep the table's lists from being copied. A tab outside 0 to 3 gets the supplies.
const List<UpgradeDataList>& UpgradesOfTab(int tab) {
    const StockItemData_Datatome& table = Tables::Stock();
    const List<const List<UpgradeDataList>*> tabs{&table.m_UpgradeDataList, &table.m_UpgradeEarningDataList,
                                                  &table.m_UpgradeCustomerDataList,
                                                  &table.m_UpgradeCollectorCapacityDataList};
    return *tabs[tabs.HasIndex(tab) ? tab : 0];
}

/// A supply's first level offers the next supply, and a collector's tenth the next kind of collector.
bool UnlocksARow(const CEventPlayer_ShopUpgraded& event) {
    constexpr int kCollectorLevel = 10;
    // This range test needs the collector types to stay together in the enum, between these two.
    const bool isCollector = event.m_UpgradeType >= EUpgradeType::CustomerCollectorSpawnRate &&
                             event.m_UpgradeType <= EUpgradeType::CustomerUltimateCollectorSpawnRate;
    return (event.m_UpgradeIndex == UpgradeDataList::kSupplyGroup && event.m_UpgradeLevel == 1) ||
           (isCollector && event.m_UpgradeLevel == kCollectorLevel);
}

} // namespace

void UpgradeScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &UpgradeScreen::OnStockUpdated);
    CEventManager::ListenWhileActive(this, &UpgradeScreen::OnShopUpgraded);
}

void UpgradeScreen::OnFirstFrame() {
    GenericSliderScreen::OnFirstFrame();
    m_UpgradeUIList = CastUIListTo<UpgradeUI>();
    ArrangeUpgradeUI();
    MarkCurrentTab();
}

void UpgradeScreen::Init() {
    EvaluateUpgradeUI();
    GenericSliderScreen::Init();
    for (const UpgradeDataList& supply : Tables::Stock().m_UpgradeDataList)
        ReportSupplyAchievement(supply.upgradeType);
}

void UpgradeScreen::OnOpenScreen() {
    m_DestinyPowerBtn->SetActive(CPlayerData::m_RebornCount > 0);
    GenericSliderScreen::OnOpenScreen();
    // Stock changes are ignored while the screen is closed, so the rows are bound afresh here.
    ArrangeUpgradeUI();
    CEventManager::QueueEvent(CEventPlayer_OnOpenUpgradeScreen());
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kUpgrades, true));
}

void UpgradeScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(CEventPlayer_OnCloseUpgradeScreen());
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kUpgrades, false));
}

void UpgradeScreen::OnPressSwitchUpgradeIndex(int index) {
    // A press on the current tab keeps its scroll position.
    if (index == m_UpgradeIndex)
        return;
    SoundManager::PlayAudio("SFX_Popup");
    m_UpgradeIndex = index;
    ArrangeUpgradeUI();
    MarkCurrentTab();
    // Setting the target along with the position keeps the slider from gliding on from the old
    // tab's place.
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
}

void UpgradeScreen::MarkCurrentTab() {
    for (int tab = 0; tab < m_TabMarkList.Count(); ++tab)
        m_TabMarkList[tab]->SetActive(tab == m_UpgradeIndex);
}

void UpgradeScreen::ArrangeUpgradeUI() {
    m_ActiveUpgradeUIList =
        UpgradeUI::Arrange(m_UpgradeUIList, UpgradesOfTab(m_UpgradeIndex), false, *m_PoolUIGrp, *m_VerticalLayoutGrp);
}

void UpgradeScreen::EvaluateUpgradeUI() {
    for (UpgradeUI* row : m_ActiveUpgradeUIList)
        row->UpdateUI();
}

// Call this once the tab is arranged: binding a row again hides its arrow. An upgrade without a
// row here changes nothing.
void UpgradeScreen::HighlightUpgrade(EUpgradeType upgradeType) {
    constexpr float kAboveLowerEdge = 600;
    for (UpgradeUI* row : m_ActiveUpgradeUIList) {
        if (row->m_UpgradeType == upgradeType) {
            ScrollToUIDelayed(row->Object(), false, kAboveLowerEdge);
            row->ShowArrowIndicator();
            return;
        }
    }
}

void UpgradeScreen::OnStockUpdated(const CEventPlayer_StockUpdated&) {
    if (m_IsScreenOpen)
        EvaluateUpgradeUI();
}

// Otherwise the other rows are only refreshed: the coin and the gem row of a pack's storage show the same cap.
void UpgradeScreen::OnShopUpgraded(const CEventPlayer_ShopUpgraded& event) {
    // A supply going from level 0 to 1 rearranges the rows; from 1 to 2 it only refreshes them.
    if (UnlocksARow(event))
        ArrangeUpgradeUI();
    else
        EvaluateUpgradeUI();
}

} // namespace ff
