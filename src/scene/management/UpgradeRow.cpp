/*
 * Fills a pool with upgrade rows that are complete but blank: titles, levels, stats and prices are
 * left for UpgradeUI to write. AddUpgradeRows makes the card and its component first, then passes
 * both to helpers that build the picture, the texts and the buy button and store handles in the
 * component. Alternatives such as the two captions, or the button and its "MAX" mark, are built on
 * top of one another, and the row chooses between them.
 */
#include "scene/management/UpgradeRow.h"

#include "management/upgrades/UpgradeUI.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/management/StockWidgets.h"
#include "shell/screens/HoldToRepeat.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr float kRowHeight = 232;
constexpr float kDestinyGroundInset = 4;

/// The picture with a small one at its corner and the level in a tag over its foot.
const Place kPicture = Place::TopLeft(20, 20, 164, 164);
// Reaches past the picture, which ends at 184: this one ends at 198 and starts 10 higher, so it
// sits across the corner.
const Place kMiniIcon = Place::TopLeft(130, 10, 68, 68);
// Centred under the picture, as 24 + 156 / 2 and 20 + 164 / 2 are both 102. Its top is at 232 - 18
// - 54 = 160, so it covers the lowest 24 of the picture.
const Place kLevelTag = Place::BottomLeft(24, 18, 156, 54);
const Place kLevelText = Place::Fill(12, 0, 12, 0);

/// The title over the description, and the stat's change at the foot.
constexpr float kTextLeft = 208;
constexpr float kTextWidth = 480;
const Place kTitle = Place::TopLeft(kTextLeft, 14, kTextWidth, 54);
const Place kDescription = Place::TopLeft(kTextLeft, 66, kTextWidth, 80);
const Place kStatChange = Place::BottomLeft(kTextLeft, 20, 400, 58);

/// The buy button: a caption over a dark well of prices, or a crown over "MAX" once there is nothing more to buy.
const Place kBuyButton = Place::Right(20, 0, 276, 192);
const Place kBuyCaption = Place::TopBand(6, 48, 12);
// The caption ends at 6 + 48 = 54, just above this well. The height left is 192 - 56 - 8 = 128,
// room for two prices of 50 but not for three.
const Place kPrices = Place::Fill(10, 56, 10, 8);
constexpr float kPricesCorner = 18;
const Place kPrice = Place::Size(216, 50);
const Place kMaxCrown = Place::Top(0, 20, 100, 100);
const Place kMaxText = Place::BottomBand(16, 54, 16);
constexpr float kBuyPointer = -16;

void AddPicture(UpgradeUI& row, SceneObject& card) {
    row.m_UpgradeIcon = AddIconWell(card, kPicture);
    row.m_UpgradeMiniIcon = AddIcon(card, "MiniIcon", kMiniIcon, "icons/coin");
    SceneObject& tag = AddPanel(card, "Level", kLevelTag, kHeader, kRound).Object();
    row.m_LevelText = AddLabel(tag, "Label", kLevelText, "", kLight.Sized(32));
}

void AddTexts(UpgradeUI& row, SceneObject& card) {
    row.m_TitleText = AddLabel(card, "Title", kTitle, "", kHeading.Sized(42).Left());
    // A local copy of the style, because the paragraph flag is set on it by hand and the theme's
    // own must stay as it is.
    TextStyle description = kCaption.Sized(30).Left();
    description.isParagraph = true;
    row.m_DescriptionText = AddLabel(card, "Description", kDescription, "", description);
    const Change stat = AddChange(card, kStatChange);
    row.m_StatBeforeText = stat.before;
    row.m_StatAfterText = stat.after;
}

/// Covers the button, which has nothing more to sell.
SceneObject& AddMaxLevelMark(SceneObject& card, const Place& place) {
    SceneObject& mark = AddPanel(card, "Complete", place, kCoin.Lighter(0.6f)).Object();
    AddIcon(mark, "Crown", kMaxCrown, "icons/crown");
    AddLabel(mark, "Label", kMaxText, Tr("MAX"), kHeading);
    return mark;
}

void AddBuyButton(UpgradeUI& row, SceneObject& card) {
    const KitButton buy = AddBlankButton(card, "Buy", kBuyButton, kBuy);
    // Both captions go to the same place, so the row should have one of them active at a time.
    const auto addCaption = [&](std::string name, Text text) -> SceneObject& {
        return AddLabel(buy.face, std::move(name), kBuyCaption, std::move(text), kLight.Sized(34)).Object();
    };
    row.m_UpgradeText = addCaption("Upgrade", Tr("Upgrade"));
    row.m_UnlockText = addCaption("Unlock", Tr("Unlock"));

    SceneObject& prices = AddBox(buy.face, "Prices", kPrices, kInk.WithAlpha(0.2f), kPricesCorner).Object();
    prices.Add<VerticalLayout>().m_Alignment = 0.5f;
    // The handles are passed by reference to the row's fields. The group lets the row drop a
    // currency that the upgrade doesn't cost, and the label takes the amount.
    const auto addPrice = [&](std::string name, std::string_view icon, Handle<SceneObject>& group,
                              Handle<Label>& label) {
        const Amount price = AddAmount(prices, std::move(name), kPrice, icon, kLight.Sized(38));
        price.label.m_Align = EAlign::Center;
        group = price.object;
        label = price.label;
    };
    addPrice("Coins", "icons/coin", row.m_GoldCostGrp, row.m_GoldCostText);
    addPrice("Gems", "icons/gem", row.m_GemCostGrp, row.m_GemCostText);
    addPrice("Fame", "icons/fame", row.m_FameCostGrp, row.m_FameCostText);
    addPrice("Destiny", "icons/destiny", row.m_DPCostGrp, row.m_DPCostText);

    // The mark is a child of the card at the button's own place. Inside the button it would vanish
    // along with it when the button is hidden.
    row.m_MaxLevelGrp = AddMaxLevelMark(card, kBuyButton);
    row.m_BtnGrp = buy.object;
    row.m_BtnCannotUpradeImage = buy.muted;
    row.m_ArrowIndicator = AddPointer(buy.object, kBuyPointer);
    row.m_Hold = AddHold(buy);
    // Buying goes through the hold, so one long press can buy several levels.
    row.m_Hold->m_OnFire.Add(row, &UpgradeUI::OnPressUpgrade);
}

} // namespace

// A count of zero or less adds nothing. Names run from "Row0", so four rows end at "Row3".
void AddUpgradeRows(SceneObject& pool, int count) {
    for (int index = 0; index < count; ++index) {
        SceneObject& card = AddRow(pool, "Row" + std::to_string(index), kRowHeight);
        auto& row = card.Add<UpgradeUI>();
        // Added before the picture and texts so that it lies behind them. The corner shrinks by
        // the same inset as the edges, which keeps the two outlines parallel round the bend.
        row.m_DPBGGrp = AddBox(card, "DestinyGround", Place::Fill(kDestinyGroundInset), kDestiny.WithAlpha(0.2f),
                               kCorner - kDestinyGroundInset)
                            .Object();
        AddPicture(row, card);
        AddTexts(row, card);
        AddBuyButton(row, card);
    }
}

} // namespace ff::scene
