// The sheet with a row for each tier of collection pack.
#include <fmt/format.h>

#include "cards/packs/OpenCardPackUI.h"
#include "cards/packs/OpenPackCardScreen.h"
#include "cards/packs/OpenPackScreen.h"
#include "cards/packs/PackRules.h"
#include "management/inventory/NotEnoughGoldGemScreen.h"
#include "scene/Builders.h"
#include "scene/cards/RevealParts.h"
#include "scene/hud/Hud.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowHeight = 282;
constexpr float kTextLeft = 216;
/// The rows stand under the lines that say how packs are earned and what the figure beside each name counts.
constexpr float kFirstRowTop = 104;
// Rows are 294 apart from top to top, so tier 0 starts at 104, tier 3 at 104 + 3 * 294 = 986, and
// that last row ends at 1268, which must stay clear of the shop button.
constexpr float kRowSpacing = 12;
const Place kHowLine = Place::TopBand(-4, 100);
const Place kShopButton = Place::Bottom(0, 0, 620, 120);

/// A row: the pack in a well at the left; its title and the packs stored over two sales bars; two open buttons at the
/// right, the upper one with the tutorial's arrow beside it.
const Place kPackWell = Place::Left(16, 3, 180, kRowHeight - 38);
constexpr float kPackWellCorner = kCorner - 8;
constexpr float kPackInset = 6;
const Place kRowTitle = Place::TopLeft(kTextLeft, 22, 292, 64);
// Starts 14 right of the title's box, which ends at 508, and ends at 672, level with the right end
// of the bars (272 + 400).
const Place kStored = Place::TopLeft(522, 22, 150, 64);
constexpr float kStoredInset = 12;
/// A bar starts right of its item's icon.
constexpr float kBarLeft = kTextLeft + 56;
constexpr Vec2 kBarSize{400, 54};
// Measured from the bar: the icon begins 62 to its left and lies over the bar's first 16 units.
const Place kBarItem = Place::Left(-62, 0, 78, 78);
constexpr float kPacksBarTop = 112;
// The icons are 78 tall on bars of 54, so each reaches 12 past its bar: the upper covers 100 to
// 178 of the row and the lower 180 to 258. Bars any closer would make the icons overlap.
constexpr float kBoxesBarTop = 192;
constexpr Vec2 kOpenSize{280, 116};
constexpr float kOpenInset = 20;
const Place kOpenOne = Place::TopRight(kOpenInset, 18, kOpenSize.x, kOpenSize.y);
// The upper button covers 18 to 134 of the row and this one 144 to 260, which leaves 10 between
// them.
const Place kOpenMany = Place::BottomRight(kOpenInset, 22, kOpenSize.x, kOpenSize.y);
// Its middle is 160 in from the row's right edge (105 + 55), the same as the buttons' (20 + 140).
// It starts 76 above the row and dips 16 into the upper button.
const Place kArrow = Place::TopRight(105, -76, 110, 110);
/// In place of the two bars.
const Place kStorageFull = Place::TopLeft(kTextLeft, kPacksBarTop - 8, kBarLeft + kBarSize.x - kTextLeft, 150);

/// A locked row: a lock over the pale pack, and the title over how to unlock it.
constexpr float kLockIcon = 110;
const Place kLockedTitle = Place::TopLeft(kTextLeft, 56, 740, 64);
const Place kLockedHow = Place::TopLeft(kTextLeft, 124, 740, 100);

// What differs from tier to tier: a name for the row's object, a key to translate, and which of
// the screen's labels shows the packs stored. The last is a pointer to a member, since the screen
// has a separate field for each tier.
struct Tier {
    const char* name;
    const char* title;
    Handle<Label> OpenPackScreen::*amountText;
};
// The position is the tier, and the same number picks from kPackTierNames and kRarity, so all
// three must keep one order. Should kPackTierCount grow, this still compiles with a null name,
// title and member in the new entry.
constexpr std::array<Tier, kPackTierCount> kTiers{{
    {"Basic", Term("Basic Pack"), &OpenPackScreen::m_CommonCardPackAmountText},
    {"Rare", Term("Rare Pack"), &OpenPackScreen::m_RareCardPackAmountText},
    {"Epic", Term("Epic Pack"), &OpenPackScreen::m_EpicCardPackAmountText},
    {"Legendary", Term("Legendary Pack"), &OpenPackScreen::m_LegendCardPackAmountText},
}};

// Shared by the open row and the locked row of a tier, so that one lies exactly over the other.
Place RowPlace(int tier) {
    return Place::TopBand(kFirstRowTop + static_cast<float>(tier) * (kRowHeight + kRowSpacing), kRowHeight);
}

// Returns the pack's image rather than the well, because a locked row goes on to fade the pack and
// hang a lock on it.
Image& AddPackPicture(SceneObject& row, int tier, Color ground) {
    SceneObject& well = AddBox(row, "Well", kPackWell, ground, kPackWellCorner).Object();
    return AddIcon(well, "Pack", Place::Fill(kPackInset), fmt::format("packs/{}", kPackTierNames.at(tier)));
}

Bar AddSalesBar(SceneObject& row, std::string name, float top, int tier, std::string_view item) {
    const Bar bar =
        AddBar(row, std::move(name), Place::TopLeft(kBarLeft, top, kBarSize.x, kBarSize.y), kRarity.at(tier));
    AddIcon(bar.object, "Item", kBarItem, fmt::format("items/{}_{}", kPackTierNames.at(tier), item));
    return bar;
}

// Each call appends one entry to the screen's lists of sales groups, notices, progress, muted
// buttons and arrows. Nothing here stores the tier beside an entry, so rows must be built in
// ascending order for positions to match tiers.
void BuildRow(OpenPackScreen& screen, SceneObject& body, int tier) {
    const Tier& look = kTiers.at(tier);
    SceneObject& row = AddCard(body, look.name, RowPlace(tier));
    AddPackPicture(row, tier, kRarity.at(tier).Lighter(0.65f));
    AddLabel(row, "Title", kRowTitle, Tr(look.title), kHeading.Left());
    SceneObject& stored = AddPanel(row, "Stored", kStored, kRarity.at(tier), kRound).Object();
    // Member access binds tighter than .*, so this picks the tier's own field of the screen
    // without brackets.
    screen.*look.amountText =
        AddLabel(stored, "Amount", Place::Fill(kStoredInset, 0, kStoredInset, 0), "", kLight.Sized(38));

    auto& progress = row.Add<OpenCardPackUI>();
    // Relies on EItemType listing pack and box in turn, tier by tier, from zero: tier 2 gets 4 for
    // its pack and 5 for its box.
    progress.m_PackItemType = static_cast<EItemType>(2 * tier);
    progress.m_BoxItemType = static_cast<EItemType>(2 * tier + 1);
    // Both bars hang under one object so that they can be hidden together when the storage notice
    // takes their place.
    SceneObject& sales = row.AddChild("Sales", Place::Fill());
    const Bar packs = AddSalesBar(sales, "PacksSold", kPacksBarTop, tier, "pack");
    const Bar boxes = AddSalesBar(sales, "BoxesSold", kBoxesBarTop, tier, "box");
    screen.m_SalesGrpList.push_back(sales);
    SceneObject& full = AddLabel(row, "StorageFull", kStorageFull,
                                 Tr("Storage full! Open packs, or the next ones that sales earn are lost."),
                                 kParagraph.Sized(32).In(kRefuse.Darker(0.2f)).Left())
                            .Object();
    // The notice shares the bars' space, so it starts hidden while they show.
    full.SetActive(false);
    screen.m_StorageFullGrpList.push_back(full);
    progress.m_PackFillImage = packs.fill;
    progress.m_PackAmountText = packs.label;
    progress.m_BoxFillImage = boxes.fill;
    progress.m_BoxAmountText = boxes.label;
    screen.m_OpenCardPackUIList.push_back(progress);

    const TextButton one = AddButton(row, "Open", kOpenOne, Tr("Open"));
    one.button.m_OnClick.Add(screen, &OpenPackScreen::OnPressOpenPack, tier);
    screen.m_OpenBtnLockedImage.push_back(one.muted);
    const Text openMany = Tr("Open XXX").With("XXX", OpenPackScreen::kMultiPackCount);
    const TextButton ten = AddButton(row, "OpenTen", kOpenMany, openMany, kGo);
    ten.button.m_OnClick.Add(screen, &OpenPackScreen::OnPressOpenPackMulti, tier);
    screen.m_Open10BtnLockedImage.push_back(ten.muted);

    SceneObject& arrow = AddIcon(row, "Arrow", kArrow, "icons/pointer").Object();
    AddBob(arrow);
    arrow.SetActive(false);
    screen.m_ArrowIndicatorList.push_back(arrow);
}

// Built as a row of its own over the open one, without the tier's colour. The caller keeps the
// returned object in the screen's list.
SceneObject& BuildLockedRow(SceneObject& body, int tier) {
    const Tier& look = kTiers.at(tier);
    SceneObject& row = AddWell(body, fmt::format("{}Locked", look.name), RowPlace(tier)).Object();
    Image& pack = AddPackPicture(row, tier, kWellEdge);
    pack.m_Color = kWhite.WithAlpha(0.45f);
    AddIcon(pack.Object(), "Lock", Place::Size(kLockIcon, kLockIcon), "icons/lock");
    AddLabel(row, "Title", kLockedTitle, Tr(look.title), kHeading.In(kSoftInk).Left());
    AddLabel(row, "How", kLockedHow, Tr("Buy its supply upgrade to unlock it."),
             kParagraph.Sized(34).In(kSoftInk).Left());
    return row;
}

} // namespace

// Needs the Hud to be on the stage already, since its packs button is wired up here.
void BuildPackStorage(Stage& stage) {
    auto& screen = stage.AddScreen<OpenPackScreen>(ELayer::Sheets, "PackStorage");
    const Panel sheet = AddSheet(screen, Tr("Packs"), ESheetHeight::Fixed);
    AddLabel(sheet.body, "How", kHowLine,
             Tr("Sell 1000 of an item to earn a pack. Beside each name: the packs you have, out of the most you can "
                "keep."),
             kParagraph.Sized(34).In(kCaption.color));
    // The first tier has no locked row, so m_LockedImage runs one behind the tier: tier 3 is its
    // entry 2.
    for (int tier = 0; tier < kPackTierCount; ++tier) {
        BuildRow(screen, sheet.body, tier);
        if (tier > 0)
            screen.m_LockedImage.push_back(BuildLockedRow(sheet.body, tier));
    }
    const TextButton shop = AddButton(sheet.body, "GoToShop", kShopButton, Tr("Get foil packs"), kDestiny);
    shop.button.m_OnClick.Add(screen, &OpenPackScreen::OnPressGoToShop);

    const HudButton& button = Stage::Get<Hud>().m_Packs;
    button.Opens(screen);
    screen.m_NotificationImage = button.badge;
    screen.m_NotificationTotalPackCountText = button.badgeText;
    screen.m_WaveAnim = button.wave;
    stage.Link(screen.m_OpenPackCardScreen);
    // Waits until the build is over, so that the other screen need not be built before this one.
    // The capture refers to the screen itself and not to a local, so it outlives this function.
    stage.AfterBuild([&screen] { Stage::Get<NotEnoughGoldGemScreen>().m_PackScreen = screen; });
}

} // namespace ff::scene
