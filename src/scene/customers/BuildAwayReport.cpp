// The away report: the time and the totals on top, a list of goods, and the button that doubles the earning.
#include "management/reports/OfflineReportScreen.h"
#include "management/reports/StockItemSoldUI.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

// Builds the away report as a tree of mostly empty parts and hands the screen the labels, images
// and groups that it has to fill or switch. BuildAwayReport makes the prompt and its list first,
// because the summary, the entries and the buttons go into the top, pool and bottom areas that the
// list returns. Rows are made ahead for the longest possible report, and the three buttons share
// one spot at the bottom.
constexpr Vec2 kBodySize{920, 1300};
constexpr float kRowHeight = 116;
constexpr float kButtonHeight = 150;
// Holds the moon's block above and the totals below. The longest time ends at 114 + 46 = 160 from
// the top and the totals begin at 330 - 150 = 180, so 20 stay free between them.
constexpr float kTopHeight = 330;

/// A total: its icon, and a caption over the value, which keep clear of the well's right edge.
constexpr RowColumns kTotal{.inset = 20, .picture = 108, .gap = 16};
constexpr float kTotalTextRight = 16;
// The numbers run left, top, right, bottom. In a well 150 high the caption takes 14 to 62 and the
// value 58 to 138, so a new well height has to be matched in both.
const Place kTotalCaption = Place::Fill(kTotal.TextLeft(), 14, kTotalTextRight, 88);
const Place kTotalValue = Place::Fill(kTotal.TextLeft(), 58, kTotalTextRight, 12);

/// The moon, and beside it the time away over its bar and the longest time that earns.
constexpr float kMoonSide = 150;
constexpr float kAwayTimeHeight = 64;
// Stacked by hand from the top: the time ends at 64, the bar runs from 70 to 110, and the longest
// time starts at 114.
constexpr float kTimeBarTop = 70;
constexpr float kTimeBarHeight = 40;
constexpr float kMaxTimeTop = 114;
constexpr float kMaxTimeHeight = 46;

/// A line of the list: the item's picture a little above the middle, its name, and its count.
constexpr RowColumns kLine{.inset = 20, .picture = 88, .gap = 16};
// Picture, count and gain share this lift, which keeps them on one line.
constexpr float kLineLift = 2;
constexpr float kFigureHeight = 60;
constexpr float kListHeadingHeight = 58;

/// The doubling button, and the tick that replaces it.
constexpr float kDoublingWidth = 520;
// The tick takes 40 to 124 from the left, so the label starts at 130 to keep clear of it.
const Place kDoneLabel = Place::Fill(130, 8, 40, 8);
const Place kDoneTick = Place::Left(40, 0, 84, 84);

// Returns only the value's label, which starts empty for the screen to fill; icon and caption stay
// as they are built.
Label& AddTotal(SceneObject& top, std::string name, const Place& place, Text caption, std::string_view icon) {
    SceneObject& well = AddWell(top, std::move(name), place).Object();
    AddIcon(well, "Icon", kTotal.Picture(), icon);
    AddLabel(well, "Caption", kTotalCaption, std::move(caption), kCaption.Left());
    return AddLabel(well, "Value", kTotalValue, "", kHeading.Sized(60).Left());
}

void AddSummary(OfflineReportScreen& screen, SceneObject& top) {
    constexpr float kBesideMoon = kMoonSide + kGap;
    // Two totals and one gap fill the width exactly, so one can be anchored left and the other
    // right.
    constexpr Vec2 kTotalSize{(kBodySize.x - kGap) / 2, 150};
    AddIcon(top, "Moon", Place::TopLeft(0, 0, kMoonSide, kMoonSide), "icons/moon");
    const float width = kBodySize.x - kBesideMoon;
    screen.m_AwayTimeText = AddLabel(top, "AwayTime", Place::TopRight(0, 0, width, kAwayTimeHeight),
                                     Tr("You were away for XXX"), kHeading.Left());
    screen.m_OfflineTimeBar =
        AddBar(top, "TimeBar", Place::TopRight(0, kTimeBarTop, width, kTimeBarHeight), kDestiny).fill;
    screen.m_MaxTimeText = AddLabel(top, "MaxTime", Place::TopRight(0, kMaxTimeTop, width, kMaxTimeHeight),
                                    Tr("Earns for up to XXX"), kCaption.Right());
    screen.m_TotalCustomerCountText = AddTotal(top, "Customers", Place::BottomLeft(0, 0, kTotalSize.x, kTotalSize.y),
                                               Tr("Customers"), "icons/person");
    screen.m_TotalEarningText = AddTotal(top, "Earning", Place::BottomRight(0, 0, kTotalSize.x, kTotalSize.y),
                                         Tr("Earnings"), "icons/coins_medium");
}

/// A picture, a name and a count.
struct Line {
    SceneObject& card;
    Image& icon;
    Label& name;
    Label& count;
};

/// `countInset` is the room kept at the right of the count.
Line AddLine(SceneObject& parent, std::string name, const Place& place, float countInset) {
    // The name stops where the count's box begins. With a `countInset` of 240 it keeps 240 + 210 =
    // 450 free on the right, so in a row 920 wide it ends at 470.
    constexpr float kCountWidth = 210;
    SceneObject& card = AddCard(parent, std::move(name), place);
    // A braced list is evaluated from left to right, so the children are added in the order of the
    // fields.
    return {
        card,
        AddIcon(card, "Icon", Place::Left(kLine.inset, kLineLift, kLine.picture, kLine.picture), "icons/store_point"),
        AddLabel(card, "Name", Place::Fill(kLine.TextLeft(), 8, countInset + kCountWidth, 12), "", kBody.Left()),
        AddLabel(card, "Count", Place::Right(countInset, kLineLift, kCountWidth, kFigureHeight), "",
                 kBody.In(kSoftInk).Right())};
}

constexpr float kGainColumn = 240;

Label& AddGain(const Line& line, Color color) {
    // The width leaves out the margin and a gap, so the gain starts one gap to the right of the
    // count, which ends at `kGainColumn`.
    return AddLabel(line.card, "Gain", Place::Right(kMargin, kLineLift, kGainColumn - kMargin - kGap, kFigureHeight),
                    "", kHeading.In(color.Darker(0.15f)).Right());
}

// A row holds two full layouts on the same spot, one with an earning and one without, each with
// its own picture and labels. The row's script gets both groups to choose between.
void AddItemRow(SceneObject& pool, int number) {
    SceneObject& object = pool.AddChild("Row" + std::to_string(number), Place::Size(kBodySize.x, kRowHeight));
    auto& row = object.Add<StockItemSoldUI>();
    const Line sold = AddLine(object, "Sold", Place::Fill(), kGainColumn);
    row.m_ItemWithEarningGrp = sold.card;
    row.m_ItemImage = sold.icon;
    row.m_NameText = sold.name;
    row.m_AmountText = sold.count;
    row.m_EarningText = AddGain(sold, kBuy);
    // Without a gain beside it, the count moves out to the margin and the name gets the room.
    const Line arrived = AddLine(object, "Arrived", Place::Fill(), kMargin);
    row.m_ItemWithCountGrp = arrived.card;
    row.m_ItemImage2 = arrived.icon;
    row.m_NameText2 = arrived.name;
    row.m_AmountText2 = arrived.count;
}

void AddListEntries(OfflineReportScreen& screen, SceneObject& pool) {
    // The return type is spelled out because a plain lambda would return the object by value
    // instead of a reference to it.
    const auto addHeading = [&](std::string name, Text text) -> SceneObject& {
        const Place place = Place::Size(kBodySize.x - 2 * kGap, kListHeadingHeight);
        return AddLabel(pool, std::move(name), place, std::move(text), kBody.In(kHeader).Left()).Object();
    };
    screen.m_ItemSoldTextGrp = addHeading("SoldHeading", Tr("Sold"));
    screen.m_ItemArrivedTextGrp = addHeading("ArrivedHeading", Tr("Delivered"));

    // The picture that AddLine starts with is already the right one here, so only the name is set.
    const Line points = AddLine(pool, "StorePoints", Place::Size(kBodySize.x, kRowHeight), kGainColumn);
    points.name.SetText(Tr("Play tables"));
    screen.m_StorePointGrp = points.card;
    screen.m_StorePointEvaluatedCountText = points.count;
    screen.m_StorePointAddedText = AddGain(points, kStorePoint);

    // Each item can be both sold and delivered.
    for (int number = 0; number < 2 * kItemTypeCount; ++number)
        AddItemRow(pool, number);
}

// The offer, the way on and the tick have the same place and size, and the screen gets all three
// objects so that it can show the one that applies.
void AddDoubling(OfflineReportScreen& screen, SceneObject& bottom) {
    const Place place = Place::Size(kDoublingWidth, kButtonHeight);
    const PriceButton doubling = AddPriceButton(bottom, "Double", place, Tr("Double it"));
    doubling.button.m_OnClick.Add(screen, &OfflineReportScreen::OnPressWatchAdMultiplyEarning);
    screen.m_WatchAdBtn = doubling.object;
    screen.m_MultiplyEarningText = doubling.price.label;

    // With nothing to double, the way on stands in the offer's place.
    const TextButton onward = AddButton(bottom, "Continue", place, Tr("Continue"), kGo);
    onward.button.m_OnClick.Add(screen, &OfflineReportScreen::CloseScreen);
    screen.m_CannotWatchAdBlocker = onward.object;

    // The thumb that doubled the earning is where it takes to leave.
    const TextButton done = AddButton(bottom, "Doubled", place, Tr("Doubled!"), kGo);
    // Moves the label that AddButton centred, to make room for the tick.
    done.label.Object().SetPlace(kDoneLabel);
    AddIcon(done.face, "Tick", kDoneTick, "icons/check");
    done.button.m_OnClick.Add(screen, &OfflineReportScreen::CloseScreen);
    screen.m_WatchedAdTick = done.object;
}

} // namespace

void BuildAwayReport(Stage& stage) {
    auto& screen = stage.AddScreen<OfflineReportScreen>(ELayer::Prompts, "AwayReport");
    const Panel prompt = AddPrompt(screen, Tr("Welcome back!"), kBodySize);
    const ListArea list = AddList(screen, prompt,
                                  {.topHeight = kTopHeight,
                                   .bottomHeight = kButtonHeight + kGap / 2,
                                   .emptyText = Tr("Nothing was sold. Fill your shelves before you leave!"),
                                   .emptyPicture = "shelves/shelf"});
    // The path has to match the names that AddList gives its children; the result is used without
    // a check.
    screen.m_NoSaleText = list.viewport.Parent()->Find("Empty/Text")->Get<Label>();
    AddSummary(screen, list.top);
    AddListEntries(screen, list.pool);
    AddDoubling(screen, list.bottom);
}

} // namespace ff::scene
