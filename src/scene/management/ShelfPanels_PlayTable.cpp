/*
 * Builds the play table's face of the shelf screen and stores handles to its changing parts in the
 * screen, which fills them in later. Game figures, next-level prices and the upgrade button go in
 * the unlocked group, while the unlock offer is added to the panel itself, so the two can be shown
 * in turn. Labels with an empty text here wait for the screen to write them.
 */
#include "management/shelves/ShelfScreen.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/management/ShelfPanels.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The panel: the game's card over its prices for the next level and the upgrade.
constexpr float kPanelHeight = 630;

/// The game's card: the table in a well, its level and the destiny points at the top, the store points a game earns
/// and what the next level adds, and the time of the game at the foot.
constexpr float kGameHeight = 330;
const Place kTablePicture = Place::TopLeft(20, 20, 190, 190);
const Place kLevel = Place::TopLeft(236, 20, 420, 70);
const Place kDestiny = Place::TopRight(20, 18, 290, 76);
const Place kPointsIcon = Place::TopLeft(232, 122, 80, 80);
const Place kPointsCaption = Place::TopLeft(324, 116, 320, 92);
const Place kPointsChange = Place::TopRight(20, 126, 320, 72);
const Place kGameTime = Place::BottomBand(26, 70, 20);
const Place kWaiting = Place::Fill(20, 0, 20, 0);

/// The next level's prices in a row, and the upgrade under them.
const Place kPrices = Place::TopBand(350, 110);
// Three prices take 3 * 270 + 2 * 40 = 890 across the well.
constexpr float kPriceSpacing = 40;
const Place kPrice = Place::Size(270, 68);
// The prices end at 350 + 110 = 460, so the button starts 24 below them and ends at 484 + 140 =
// 624, inside the panel's 630.
const Place kUpgrade = Place::Top(0, 484, 460, 140);

void AddGame(ShelfScreen& screen, SceneObject& group) {
    SceneObject& card = AddCard(group, "Game", Place::TopBand(0, kGameHeight));
    AddIconWell(card, kTablePicture).m_Sprite = Sprite("shelves/play_table");
    screen.m_PlayTableLevelText = AddLabel(card, "Level", kLevel, "", kHeading.Sized(54).Left());
    screen.m_DPText = AddPill(card, "Destiny", kDestiny, "icons/destiny").label;

    AddIcon(card, "Points", kPointsIcon, "icons/store_point");
    AddLabel(card, "PointsCaption", kPointsCaption, Tr("Store points per game"),
             kParagraph.Sized(32).In(kSoftInk).Left());
    const Change points = AddChange(card, kPointsChange);
    screen.m_PlayTableStorePointGainText = points.before;
    screen.m_PlayTableStorePointLevelUpAddText = points.after;

    const Bar time = AddBar(card, "Time", kGameTime, kStorePoint);
    screen.m_PlayTableFillBar = time.fill;
    screen.m_PlayTableTimeText = time.label;
    // The parent is the bar itself, so this message lies over the fill in the same spot as the
    // time label. The two are separate handles, which lets the screen swap one for the other.
    screen.m_WaitingPlayerText =
        AddLabel(time.object, "Waiting", kWaiting, Tr("Waiting for players"), kLight.Sized(32)).Object();
}

void AddNextLevel(ShelfScreen& screen, SceneObject& group) {
    SceneObject& prices = AddWell(group, "Prices", kPrices).Object();
    prices.Add<HorizontalLayout>().m_Spacing = kPriceSpacing;
    // Returns the label alone, as the screen changes just the figure; the icon is fixed here.
    const auto addPrice = [&](std::string name, std::string_view icon) -> Label& {
        return AddAmount(prices, std::move(name), kPrice, icon, kHeading).label;
    };
    screen.m_PlayTableUpgradeMoneyCostText = addPrice("Coins", "icons/coin");
    screen.m_PlayTableUpgradeFameCostText = addPrice("Fame", "icons/fame");
    screen.m_PlayTableUpgradeDPCostText = addPrice("Destiny", "icons/destiny");

    const TextButton upgrade = AddButton(group, "Upgrade", kUpgrade, Tr("Upgrade"));
    screen.m_PlaytableUpgradeBtn = upgrade.object;
    // The shelf panel pushes its own muted look into this same list, so the order of entries
    // follows the order in which the panels are built.
    screen.m_CannotUpgradeList.push_back(upgrade.muted);
    screen.m_PlayTableUpgradeHold = AddHold(upgrade);
    // The press is wired to the hold, not to the button's click, so that holding can repeat the
    // upgrade. Adding the click as well would give one press two routes to the same handler.
    screen.m_PlayTableUpgradeHold->m_OnFire.Add(screen, &ShelfScreen::OnPressUpgradePlayTableButton);
}

} // namespace

void BuildPlayTablePanel(ShelfScreen& screen, const Panel& sheet) {
    SceneObject& panel =
        *(screen.m_PlayTableScreenGrp = sheet.body.AddChild("Table", Place::Size(kRowWidth, kPanelHeight)));
    SceneObject& unlocked = AddUnlockedGroup(screen, panel);
    AddGame(screen, unlocked);
    AddNextLevel(screen, unlocked);

    const PriceButton unlock = AddUnlockOffer(screen, panel, Tr("Every game played here earns you store points."));
    unlock.button.m_OnClick.Add(screen, &ShelfScreen::OnPressUnlockPlayTable);
    screen.m_UnlockPlayTableCostText = unlock.price.label;
    // This face starts hidden, unlike the shelf's, which BuildShelfPanel leaves active.
    panel.SetActive(false);
}

} // namespace ff::scene
