// The away report: the time and the totals on top, a list of goods, and the button that doubles the earning.
#include "management/reports/OfflineReportScreen.h"
#include "management/reports/StockItemSoldUI.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "scene/kit/ListScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr Vec2 kBodySize{920, 1300};
constexpr float kRowHeight = 116;
constexpr float kButtonHeight = 150;

Label& AddTotal(SceneObject& top, std::string name, const Place& place, Text caption, std::string_view icon) {
    SceneObject& well = AddWell(top, std::move(name), place).Object();
    AddIcon(well, "Icon", Place::Left(20, 0, 108, 108), icon);
    AddLabel(well, "Caption", Place::Fill(144, 14, 16, 88), std::move(caption), kCaption.Left());
    return AddLabel(well, "Value", Place::Fill(144, 58, 16, 12), "", kHeading.Sized(60).Left());
}

void AddSummary(OfflineReportScreen& screen, SceneObject& top) {
    constexpr float kBesideMoon = 170;
    constexpr Vec2 kTotalSize{(kBodySize.x - kGap) / 2, 150};
    AddIcon(top, "Moon", Place::TopLeft(0, 0, 150, 150), "icons/moon");
    const float width = kBodySize.x - kBesideMoon;
    screen.m_AwayTimeText =
        AddLabel(top, "AwayTime", Place::TopRight(0, 0, width, 64), Tr("You were away for XXX"), kHeading.Left());
    screen.m_OfflineTimeBar = AddBar(top, "TimeBar", Place::TopRight(0, 70, width, 40), kDestiny).fill;
    screen.m_MaxTimeText =
        AddLabel(top, "MaxTime", Place::TopRight(0, 114, width, 46), Tr("Earns for up to XXX"), kCaption.Right());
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
    constexpr float kCountWidth = 210;
    SceneObject& card = AddCard(parent, std::move(name), place);
    return {card, AddIcon(card, "Icon", Place::Left(20, 2, 88, 88), "icons/store_point"),
            AddLabel(card, "Name", Place::Fill(124, 8, countInset + kCountWidth, 12), "", kBody.Left()),
            AddLabel(card, "Count", Place::Right(countInset, 2, kCountWidth, 60), "", kBody.In(kSoftInk).Right())};
}

constexpr float kGainColumn = 240;

Label& AddGain(const Line& line, Color color) {
    return AddLabel(line.card, "Gain", Place::Right(kMargin, 2, kGainColumn - kMargin - kGap, 60), "",
                    kHeading.In(color.Darker(0.15f)).Right());
}

void AddItemRow(SceneObject& pool, int number) {
    SceneObject& object = pool.AddChild("Row" + std::to_string(number), Place::Size(kBodySize.x, kRowHeight));
    auto& row = object.Add<StockItemSoldUI>();
    const Line sold = AddLine(object, "Sold", Place::Fill(), kGainColumn);
    row.m_ItemWithEarningGrp = sold.card;
    row.m_ItemImage = sold.icon;
    row.m_NameText = sold.name;
    row.m_AmountText = sold.count;
    row.m_EarningText = AddGain(sold, kBuy);
    const Line arrived = AddLine(object, "Arrived", Place::Fill(), kMargin);
    row.m_ItemWithCountGrp = arrived.card;
    row.m_ItemImage2 = arrived.icon;
    row.m_NameText2 = arrived.name;
    row.m_AmountText2 = arrived.count;
}

void AddListEntries(OfflineReportScreen& screen, SceneObject& pool) {
    const auto addHeading = [&](std::string name, Text text) -> SceneObject& {
        const Place place = Place::Size(kBodySize.x - 2 * kGap, 58);
        return AddLabel(pool, std::move(name), place, std::move(text), kBody.In(kHeader).Left()).Object();
    };
    screen.m_ItemSoldTextGrp = addHeading("SoldHeading", Tr("Sold"));
    screen.m_ItemArrivedTextGrp = addHeading("ArrivedHeading", Tr("Delivered"));

    const Line points = AddLine(pool, "StorePoints", Place::Size(kBodySize.x, kRowHeight), kGainColumn);
    points.name.SetText(Tr("Play tables"));
    screen.m_StorePointGrp = points.card;
    screen.m_StorePointEvaluatedCountText = points.count;
    screen.m_StorePointAddedText = AddGain(points, kStorePoint);

    // Each item can be both sold and delivered.
    for (int number = 0; number < 2 * kItemTypeCount; ++number)
        AddItemRow(pool, number);
}

void AddDoubling(OfflineReportScreen& screen, SceneObject& bottom) {
    const Place place = Place::Size(520, kButtonHeight);
    const PriceButton doubling = AddPriceButton(bottom, "Double", place, Tr("Double it"));
    doubling.button.m_OnClick.Add(screen, &OfflineReportScreen::OnPressWatchAdMultiplyEarning);
    screen.m_WatchAdBtn = doubling.object;
    screen.m_MultiplyEarningText = doubling.price.label;
    screen.m_CannotWatchAdBlocker = doubling.muted;
    doubling.muted.AddChild("Blocker", place).Add<Button>().m_IsInteractable = false;

    // The thumb that doubled the earning is where it takes to leave.
    const TextButton done = AddButton(bottom, "Doubled", place, Tr("Doubled!"), kGo);
    done.label.Object().SetPlace(Place::Fill(130, 8, 40, 8));
    AddIcon(done.face, "Tick", Place::Left(40, 0, 84, 84), "icons/check");
    done.button.m_OnClick.Add(screen, &OfflineReportScreen::CloseScreen);
    screen.m_WatchedAdTick = done.object;
}

} // namespace

void BuildAwayReport(Stage& stage) {
    auto& screen = stage.AddScreen<OfflineReportScreen>(ELayer::Prompts, "AwayReport");
    const Panel prompt = AddPrompt(screen, Tr("Welcome back!"), kBodySize);
    const ListArea list = AddList(screen, prompt,
                                  {.topHeight = 330,
                                   .bottomHeight = kButtonHeight + kGap / 2,
                                   .emptyText = Tr("Nothing was sold. Fill your shelves before you leave!"),
                                   .emptyPicture = "shelves/shelf"});
    AddSummary(screen, list.top);
    AddListEntries(screen, list.pool);
    AddDoubling(screen, list.bottom);
}

} // namespace ff::scene
