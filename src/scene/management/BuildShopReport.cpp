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

constexpr int kCellsInGrid = 8;
constexpr float kCellGap = 14;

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
    const Vec2 cell{(kRowWidth + kCellGap) / static_cast<float>(columns) - kCellGap, cellHeight};
    const float height = static_cast<float>(kCellsInGrid / columns) * (cellHeight + kCellGap) - kCellGap;
    SceneObject& grid = rows.AddChild(std::move(name), Place::Size(kRowWidth, height));
    grid.Add<GridLayout>(columns, cell).m_Spacing = kCellGap;
    for (int index = 0; index < kCellsInGrid; ++index)
        AddCard(grid, "Cell" + std::to_string(index), Place::Size(cell.x, cell.y));
    return grid.Children();
}

void AddEarning(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& strip = AddWell(rows, "Earning", Place::Size(kRowWidth, 150)).Object();
    AddIcon(strip, "Coins", Place::Left(16, 0, 124, 124), "icons/coins_medium");
    AddLabel(strip, "Title", Place::Left(156, 24, 480, 54), Tr("Earnings"), kHeading.Left());
    AddLabel(strip, "Hint", Place::Left(156, -28, 480, 44), Tr("Average per minute"), kCaption.Left());
    screen.m_EarningPerMinute =
        AddLabel(strip, "Amount", Place::Right(30, 0, 320, 90), "$0", kHeading.Sized(68).In(kGain).Right());
}

void AddCustomers(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& heading = AddListHeading(rows, "CustomerHeading", "icons/person", Tr("Customers"));
    screen.m_TotalCustomerText = AddLabel(heading, "Total", Place::Right(20, 0, 300, 60), "0", kHeading.Right());
    for (SceneObject* cell : AddCells(rows, "Customers", 2, 132)) {
        const int type = screen.m_ReportCustomerDataUIList.Count();
        auto& row = cell->Add<ReportCustomerDataUI>();
        AddIconWell(*cell, Place::Left(12, 0, 108, 108)).m_Sprite = Sprite(kBusts.at(type));
        row.m_NameText = AddLabel(*cell, "Name", Place::TopLeft(134, 14, 344, 48), "", kBody.Sized(34).Left());
        row.m_AmountText = AddLabel(*cell, "Count", Place::BottomLeft(134, 18, 110, 48), "", kCaption.Sized(34).Left());
        row.m_RevenueText =
            AddAmount(*cell, "Money", Place::BottomRight(12, 20, 222, 44), "icons/coin", kBody.Sized(34).In(kGain))
                .label;
        row.SetAmount(static_cast<ECustomerType>(type), 0, {});
        screen.m_ReportCustomerDataUIList.push_back(row);
    }
}

void AddShelves(ShopDataReportScreen& screen, SceneObject& rows) {
    SceneObject& heading = AddListHeading(rows, "ShelfHeading", "shelves/shelf", Tr("Shelves"));
    screen.m_TotalItemCountText = AddLabel(heading, "Count", Place::Right(186, 0, 180, 60), "0", kHeading.Right());
    AddLabel(heading, "Slash", Place::Right(146, 0, 36, 60), "/", kHeading.In(kSoftInk));
    screen.m_TotalCapacityText =
        AddLabel(heading, "Capacity", Place::Right(8, 0, 134, 60), "0", kHeading.In(kSoftInk).Left());
    for (SceneObject* cell : AddCells(rows, "Items", 4, 196)) {
        Image& icon = AddIcon(*cell, "Icon", Place::Top(0, 14, 120, 120), "icons/crate");
        ShowItemIcon(icon, static_cast<EItemType>(screen.m_ItemImage.Count()));
        Image& lock = AddIcon(*cell, "Lock", Place::Top(0, 36, 80, 80), "icons/lock");
        lock.m_Color = kWhite.WithAlpha(0.35f);
        screen.m_ItemImage.push_back(icon);
        screen.m_ItemLockImage.push_back(lock);
        screen.m_ItemPercentageText.push_back(AddLabel(*cell, "Share", Place::BottomBand(10, 48, 10), "0.0%"));
    }
}

} // namespace

void BuildShopReport(Stage& stage) {
    auto& screen = stage.AddScreen<ShopDataReportScreen>(ELayer::Sheets, "ShopReport");
    const ListScreen list = AddListScreen(screen, Tr("Shop report"), {.height = ESheetHeight::Fixed});
    Stage::Get<Hud>().m_Reports.Opens(screen);
    stage.Link(screen.m_CustomerWaypoint);
    stage.Link(screen.m_ShelfScreen);

    AddEarning(screen, list.rows);
    AddCustomers(screen, list.rows);
    AddShelves(screen, list.rows);
}

} // namespace ff::scene
