#include "management/shelves/ShelfScreen.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/management/ShelfPanels.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

void AddGame(ShelfScreen& screen, SceneObject& group) {
    SceneObject& card = AddCard(group, "Game", Place::TopBand(0, 330));
    AddIconWell(card, Place::TopLeft(20, 20, 190, 190)).m_Sprite = Sprite("shelves/play_table");
    screen.m_PlayTableLevelText =
        AddLabel(card, "Level", Place::TopLeft(236, 20, 420, 70), "", kHeading.Sized(54).Left());
    screen.m_DPText = AddPill(card, "Destiny", Place::TopRight(20, 18, 290, 76), "icons/destiny").label;

    AddIcon(card, "Points", Place::TopLeft(232, 122, 80, 80), "icons/store_point");
    AddLabel(card, "PointsCaption", Place::TopLeft(324, 116, 320, 92), Tr("Store points per game"),
             kParagraph.Sized(32).In(kSoftInk).Left());
    const Change points = AddChange(card, Place::TopRight(20, 126, 320, 72));
    screen.m_PlayTableStorePointGainText = points.before;
    screen.m_PlayTableStorePointLevelUpAddText = points.after;

    const Bar time = AddBar(card, "Time", Place::BottomBand(26, 70, 20), kStorePoint);
    screen.m_PlayTableFillBar = time.fill;
    screen.m_PlayTableTimeText = time.label;
    screen.m_WaitingPlayerText =
        AddLabel(time.object, "Waiting", Place::Fill(20, 0, 20, 0), Tr("Waiting for players"), kLight.Sized(32))
            .Object();
}

void AddNextLevel(ShelfScreen& screen, SceneObject& group) {
    SceneObject& prices = AddWell(group, "Prices", Place::TopBand(350, 110)).Object();
    prices.Add<HorizontalLayout>().m_Spacing = 40;
    const auto addPrice = [&](std::string name, std::string_view icon) -> Label& {
        return AddAmount(prices, std::move(name), Place::Size(270, 68), icon, kHeading).label;
    };
    screen.m_PlayTableUpgradeMoneyCostText = addPrice("Coins", "icons/coin");
    screen.m_PlayTableUpgradeFameCostText = addPrice("Fame", "icons/fame");
    screen.m_PlayTableUpgradeDPCostText = addPrice("Destiny", "icons/destiny");

    const TextButton upgrade = AddButton(group, "Upgrade", Place::Top(0, 484, 460, 140), Tr("Upgrade"));
    screen.m_PlaytableUpgradeBtn = upgrade.object;
    screen.m_CannotUpgradeList.push_back(upgrade.muted);
    screen.m_PlayTableUpgradeHold = AddHold(upgrade);
    screen.m_PlayTableUpgradeHold->m_OnFire.Add(screen, &ShelfScreen::OnPressUpgradePlayTableButton);
}

} // namespace

void BuildPlayTablePanel(ShelfScreen& screen, const Panel& sheet) {
    SceneObject& panel = *(screen.m_PlayTableScreenGrp = sheet.body.AddChild("Table", Place::Size(kRowWidth, 630)));
    SceneObject& unlocked = AddUnlockedGroup(screen, panel);
    AddGame(screen, unlocked);
    AddNextLevel(screen, unlocked);

    const PriceButton unlock = AddUnlockOffer(screen, panel, Tr("Every game played here earns you store points."));
    unlock.button.m_OnClick.Add(screen, &ShelfScreen::OnPressUnlockPlayTable);
    screen.m_UnlockPlayTableCostText = unlock.price.label;
    panel.SetActive(false);
}

} // namespace ff::scene
