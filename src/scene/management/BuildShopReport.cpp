/*
 * Builds the shop report, a sheet with three sections in one scrolling list: earnings, customers
 * by type and shelves by item. Everything is laid out once with zeros as a start, and the labels
 * and pictures are stored in the screen's fields so that it can write the real figures later.
 * Customer and item cells carry no key of their own. Their order in the screen's lists is the enum
 * value, so cells have to be added in enum order and the lists have to start empty.
 */
#include "management/inventory/ItemDisplay.h"
#include "management/reports/ReportCustomerDataUI.h"
#include "management/reports/ShopDataReportScreen.h"
#include "management/shelves/ShelfScreen.h"
#include "platform/ui/LayoutGroup.h"
#include "scene/Builders.h"
#include "scene/hud/Hud.h"
#include "scene/kit/ListScreen.h"
#include "scene/management/StockWidgets.h"
#include "shopfloor/customers/CustomerWaypoint.h"

namespace ff::scene {

using namespace theme;

namespace {

// Both grids have this many cells, whatever their number of columns: customers take 2 columns by 4
// rows, items 4 columns by 2 rows. A customer or item type with a value of 8 or more would get no
// cell.
constexpr int kCellsInGrid = 8;
constexpr float kCellGap = 14;

/// The earnings strip: coins, a title over a hint, and the amount at the right.
constexpr float kStripHeight = 150;
constexpr RowColumns kStrip{.inset = 16, .picture = 124, .gap = 16};
// The title and the hint share the strip's height of 150. Around the middle, the title's 54 at 24
// reaches from -3 to 51 and the hint's 44 at -28 from -50 to -6, so they stay 3 apart.
constexpr Vec2 kStripTextSize{480, 54};
constexpr Vec2 kStripHintSize{480, 44};
/// Above and below the strip's middle.
constexpr float kStripTitleY = 24;
constexpr float kStripHintY = -28;
constexpr Vec2 kEarningSize{320, 90};
constexpr float kEarningInset = 30;

/// A figure at a heading's right.
constexpr float kHeadingFigureHeight = 60;
/// The line under the customers' heading, which says that the money is what they may still spend and not what they
/// paid, and the lines under the shelves' heading, which say what its figures and the items' shares count.
constexpr float kCustomerHintHeight = 44;
// Twice the height of the customers' hint, because this text is a paragraph that wraps onto a
// second line.
constexpr float kShelfHintHeight = 88;

/// A customer cell: the bust, the kind over its count, and the money at the lower right.
constexpr float kCustomerCellHeight = 132;
// The bust, the name and the count take their left edges from these columns, and the money takes
// its right margin from the inset, so a change here moves them together.
constexpr RowColumns kCustomerCell{.inset = 12, .picture = 108, .gap = 14};
const Place kCustomerName = Place::TopLeft(kCustomerCell.TextLeft(), 14, 344, 48);
const Place kCustomerCount = Place::BottomLeft(kCustomerCell.TextLeft(), 18, 110, 48);
const Place kRevenue = Place::BottomRight(kCustomerCell.inset, 20, 222, 44);
constexpr float kCustomerTotalWidth = 300;

/// An item cell: its icon with a lock over it while it is locked, and its share of the shelves below.
constexpr float kItemCellHeight = 196;
constexpr float kItemIcon = 120;
constexpr float kItemIconTop = 14;
constexpr float kLockIcon = 80;
// Puts the lock's middle at 36 + 40 = 76, close to the icon's middle at 14 + 60 = 74, so the
// smaller lock sits over the picture.
constexpr float kLockTop = 36;
constexpr float kShareHeight = 48;
constexpr float kShareInset = 10;
/// The heading's "items / capacity", from the right.
constexpr float kCapacityWidth = 134;
constexpr float kSlashWidth = 36;
constexpr float kCountWidth = 180;
constexpr float kFigureGap = 4;
constexpr float kCapacityRight = 8;
// The figures are chained from the right edge: the capacity begins at 8, the slash at 8 + 134 + 4
// = 146 and the count at 146 + 36 + 4 = 186. Widening one of them pushes those to its left along.
constexpr float kSlashRight = kCapacityRight + kCapacityWidth + kFigureGap;
constexpr float kCountRight = kSlashRight + kSlashWidth + kFigureGap;

/// By ECustomerType.
constexpr std::array<std::string_view, kCustomerTypeCount> kBusts{"customers/peasant",
                                                                  "customers/average_joe",
                                                                  "customers/shark",
                                                                  "customers/whale",
                                                                  "customers/collector",
                                                                  "customers/super_collector",
                                                                  "customers/ultimate_collector",
                                                                  "customers/legend_collector"};

/// Eight empty cards.
List<SceneObject*> AddCells(SceneObject& rows, std::string name, int columns, float cellHeight) {
    // The cell width is what remains of the row once the gaps between the columns are taken out.
    // The grid layout and the cards both use this size.
    const Vec2 cell{Cells{kRowWidth, columns, kCellGap}.CellWidth(), cellHeight};
    // Each row counts its height and a gap, and the gap after the last row is taken off again.
    // Customers: 8 / 2 = 4 rows, 4 * (132 + 14) - 14 = 570. Items: 8 / 4 = 2 rows, 2 * (196 + 14)
    // - 14 = 406. The division is on integers, so columns has to divide 8; with 3 columns the
    // height would cover just 2 rows.
    const float height = static_cast<float>(kCellsInGrid / columns) * (cellHeight + kCellGap) - kCellGap;
    SceneObject& grid = rows.AddChild(std::move(name), Place::Size(kRowWidth, height));
    grid.Add<GridLayout>(columns, cell).m_Spacing = kCellGap;
    for (int index = 0; index < kCellsInGrid; ++index)
        AddCard(grid, "Cell" + std::to_string(index), Place::Size(cell.x, cell.y));
    // The cards are the grid's children, in the order in which the loop made them; the callers
    // rely on that order to number their cells.
    return grid.Children();
}

void AddEarning(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& strip = AddWell(rows, "Earning", Place::Size(kRowWidth, kStripHeight)).Object();
    AddIcon(strip, "Coins", kStrip.Picture(), "icons/coins_medium");
    AddLabel(strip, "Title", Place::Left(kStrip.TextLeft(), kStripTitleY, kStripTextSize.x, kStripTextSize.y),
             Tr("Earnings"), kHeading.Left());
    AddLabel(strip, "Hint", Place::Left(kStrip.TextLeft(), kStripHintY, kStripHintSize.x, kStripHintSize.y),
             Tr("Average per minute played"), kCaption.Left());
    screen.m_EarningPerMinute =
        AddLabel(strip, "Amount", Place::Right(kEarningInset, 0, kEarningSize.x, kEarningSize.y), "$0",
                 kHeading.Sized(68).In(kGain).Right());
}

// Adds the heading with the total, the hint and one cell for each customer type. The cells' labels
// belong to a ReportCustomerDataUI on the cell, not to the screen itself.
void AddCustomers(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& heading = AddListHeading(rows, "CustomerHeading", "icons/person", Tr("Customers in the shop"));
    screen.m_TotalCustomerText = AddLabel(
        heading, "Total", Place::Right(kGap, 0, kCustomerTotalWidth, kHeadingFigureHeight), "0", kHeading.Right());
    AddLabel(rows, "CustomerHint", Place::Size(kRowWidth, kCustomerHintHeight),
             Tr("Here now, with the most that they could still spend"), kCaption.Left());
    for (SceneObject* cell : AddCells(rows, "Customers", 2, kCustomerCellHeight)) {
        // The number of rows already stored is this cell's type, so it has to be read before the
        // row is pushed at the end of the loop. The first cell gets type 0, the last type 7.
        const int type = screen.m_ReportCustomerDataUIList.Count();
        auto& row = cell->Add<ReportCustomerDataUI>();
        // The lookup is checked: a type beyond the table throws instead of showing a wrong bust.
        AddIconWell(*cell, kCustomerCell.Picture()).m_Sprite = Sprite(kBusts.at(type));
        row.m_NameText = AddLabel(*cell, "Name", kCustomerName, "", kBody.Sized(34).Left());
        row.m_AmountText = AddLabel(*cell, "Count", kCustomerCount, "", kCaption.Sized(34).Left());
        // In ink, not in the colour of earnings: nobody has paid this yet.
        row.m_RevenueText = AddAmount(*cell, "Money", kRevenue, "icons/coin", kBody.Sized(34)).label;
        // Starts the row at its type with no customers and no money. It comes after the three
        // labels are assigned, so the row is complete when it is called.
        row.SetAmount(static_cast<ECustomerType>(type), 0, {});
        screen.m_ReportCustomerDataUIList.push_back(row);
    }
}

void AddShelves(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& heading = AddListHeading(rows, "ShelfHeading", "shelves/shelf", Tr("Shelves"));
    // The count is aligned right and the capacity left, so both stay close to the slash between
    // them however many digits they have.
    screen.m_TotalItemCountText = AddLabel(
        heading, "Count", Place::Right(kCountRight, 0, kCountWidth, kHeadingFigureHeight), "0", kHeading.Right());
    AddLabel(heading, "Slash", Place::Right(kSlashRight, 0, kSlashWidth, kHeadingFigureHeight), "/",
             kHeading.In(kSoftInk));
    screen.m_TotalCapacityText =
        AddLabel(heading, "Capacity", Place::Right(kCapacityRight, 0, kCapacityWidth, kHeadingFigureHeight), "0",
                 kHeading.In(kSoftInk).Left());
    AddLabel(rows, "ShelfHint", Place::Size(kRowWidth, kShelfHintHeight),
             Tr("Items on the shelves, out of the room that they have. Below, the share of that room that each item "
                "fills."),
             TextStyle{.size = kCaption.size, .color = kCaption.color, .align = EAlign::Left, .isParagraph = true});
    // The icon, lock and share of a cell are pushed to three parallel lists in the same pass, so
    // one index finds all three. Skipping a push for one cell would put the lists out of step.
    for (SceneObject* cell : AddCells(rows, "Items", 4, kItemCellHeight)) {
        Image& icon = AddIcon(*cell, "Icon", Place::Top(0, kItemIconTop, kItemIcon, kItemIcon), "icons/crate");
        // Replaces the crate given above with the picture of this cell's item. The item type is
        // the count of icons stored so far, so this has to run before the icon is pushed.
        ShowItemIcon(icon, static_cast<EItemType>(screen.m_ItemImage.Count()));
        Image& lock = AddIcon(*cell, "Lock", Place::Top(0, kLockTop, kLockIcon, kLockIcon), "icons/lock");
        // A faint lock lets the item's picture show through.
        lock.m_Color = kWhite.WithAlpha(0.35f);
        screen.m_ItemImage.push_back(icon);
        screen.m_ItemLockImage.push_back(lock);
        screen.m_ItemPercentageText.push_back(
            AddLabel(*cell, "Share", Place::BottomBand(kShareInset, kShareHeight, kShareInset), "0.0%"));
    }
}

} // namespace

void BuildShopReport(Stage& stage) {
    auto& screen = stage.AddScreen<ShopDataReportScreen>(ELayer::Sheets, "ShopReport");
    const ListScreen list = AddListScreen(screen, Tr("Shop report"), {.height = ESheetHeight::Fixed});
    Stage::Get<Hud>().m_Reports.Opens(screen);
    stage.Link(screen.m_CustomerWaypoint);
    stage.Link(screen.m_ShelfScreen);

    // The sections are appended to the same rows, so the order of these calls is their order in
    // the sheet.
    AddEarning(screen, list.rows);
    AddCustomers(screen, list.rows);
    AddShelves(screen, list.rows);
}

} // namespace ff::scene
