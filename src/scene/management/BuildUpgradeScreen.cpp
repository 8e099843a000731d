/*
 * Builds the upgrade sheet as a list screen with four tabs, and hooks it to the button in the HUD.
 * One pool of blank rows serves whichever tab is picked, so the rows carry no upgrade of their own
 * when they leave here. Tab presses reach the screen as an index, which has to agree with the
 * order of the tab marks.
 */
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/upgrades/UpgradeScreen.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/UpgradeRow.h"

namespace ff::scene {

using namespace theme;

namespace {

/// At the header's left, opposite the close button.
const Place kDestinyPowersButton = Place::TopLeft(24, 20, 100, 100);

} // namespace

void BuildUpgradeScreen(Stage& stage) {
    auto& screen = stage.AddScreen<UpgradeScreen>(ELayer::Sheets, "Upgrades");
    const ListScreen list = AddListScreen(screen, Tr("Upgrades"),
                                          {.topHeight = kTouch,
                                           .emptyText = Tr("Unlock something under Supplies first."),
                                           .emptyPicture = "icons/upgrades"});
    Stage::Get<Hud>().m_Upgrades.Opens(screen);

    const std::vector<TabTitle> titles{{"Supplies", Tr("Supplies")},
                                       {"Prices", Tr("Prices")},
                                       {"Customers", Tr("Customers")},
                                       {"Storage", Tr("Storage")}};
    for (const Tab& tab : AddTabs(list.top, Place::Fill(), titles)) {
        // The count is read before the push below, so Supplies is bound to 0 and Storage to 3.
        // Pushing the mark first would shift the indices by one.
        tab.button.m_OnClick.Add(screen, &UpgradeScreen::OnPressSwitchUpgradeIndex, screen.m_TabMarkList.Count());
        screen.m_TabMarkList.push_back(tab.selected);
    }
    screen.m_DestinyPowerBtn =
        AddIconButton(list.frame, "DestinyPowers", kDestinyPowersButton, "icons/destiny", kCoin).object;

    const StockItemData_Datatome& table = Tables::Stock();
    // The longest table sets the pool's size: with 9, 12, 5 and 7 upgrades, twelve rows are made,
    // and a shorter tab leaves some unused.
    AddUpgradeRows(list.pool, std::max({table.m_UpgradeDataList.Count(), table.m_UpgradeEarningDataList.Count(),
                                        table.m_UpgradeCustomerDataList.Count(),
                                        table.m_UpgradeCollectorCapacityDataList.Count()}));
}

} // namespace ff::scene
