/*
 * Samples the shop at intervals while its frames run. OnFrame adds up time and calls GatherData
 * once m_GatherDataTime has passed; the earnings, customers and shelves are then each worked out
 * afresh from the live state and written to their labels. Nothing is added up from one sample to
 * the next. The lock images are not part of a sample and are set when the screen opens.
 */
#include "management/reports/ShopDataReportScreen.h"

#include <fmt/format.h>

#include "core/numbers/AmountText.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "management/reports/ReportCustomerDataUI.h"
#include "management/shelves/ShelfScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {} // namespace

void ShopDataReportScreen::OnFrame() {
    GenericSliderScreen::OnFrame();
    m_Timer += Time::Delta();
    // The timer restarts at 0 and does not carry the excess over, so a long frame leads to one
    // sample, not several.
    if (m_Timer > m_GatherDataTime) {
        m_Timer = 0;
        GatherData();
    }
}

void ShopDataReportScreen::OnOpenScreen() {
    EvaluateItemUnlockUI();
    GenericSliderScreen::OnOpenScreen();
}

void ShopDataReportScreen::EvaluateItemUnlockUI() {
    for (int item = 0; item < kItemTypeCount; ++item) {
        const bool isUnlocked = CPlayerData::m_UpgradeList[item] > 0;
        m_ItemImage[item]->SetEnabled(isUnlocked);
        m_ItemLockImage[item]->SetEnabled(!isUnlocked);
    }
}

void ShopDataReportScreen::GatherData() {
    GatherEarning();
    GatherCustomers();
    GatherShelves();
}

void ShopDataReportScreen::GatherEarning() {
    // Whole minutes, and at least one, so that the division below never meets 0: 59 seconds count
    // as 1 minute, 150 seconds as 2.
    const int minutes = std::max(1, CPlayerData::m_TotalGameRoundTimeSecond / kSecondsPerMinute);
    m_AverageRevenue = CPlayerData::m_TotalEarningForGlobalPoint;
    m_AverageRevenue.DivideValue(static_cast<float>(minutes));
    m_EarningPerMinute->SetText(PriceText(m_AverageRevenue));
}

void ShopDataReportScreen::GatherCustomers() {
    List<int> counts(kCustomerTypeCount, 0);
    List<BigNumberValue> money(kCustomerTypeCount);
    int total = 0;
    for (const Customer* customer : m_CustomerWaypoint->GetCustomerList()) {
        if (!customer->Object().IsActive())
            continue;
        const CustomerProfile& profile = customer->GetCustomerProfile();
        ++total;
        // The type is the index into both lists, and the row at that same index shows the result.
        ++counts[profile.type];
        money[profile.type].AddValue(profile.maxMoney);
    }
    m_TotalCustomerText->SetText(Text::Number(total));
    for (int type = 0; type < kCustomerTypeCount; ++type)
        m_ReportCustomerDataUIList[type]->SetAmount(static_cast<ECustomerType>(type), counts[type], money[type]);
}

void ShopDataReportScreen::GatherShelves() {
    List<double> counts(kItemTypeCount, 0);
    double total = 0;
    double capacity = 0;
    for (const ShelfSelector* shelf : m_ShelfScreen->m_ShelfSelectorList) {
        // A locked shelf adds neither stock nor capacity, so it does not lower the percentages.
        if (!shelf->GetIsUnlocked())
            continue;
        capacity += InventoryBase::GetShelfMaxCapacity(shelf->m_ShelfType);
        for (int item = 0; item < kItemTypeCount; ++item) {
            const int count = InventoryBase::GetShelfItemAmount(shelf->m_ShelfType, static_cast<EItemType>(item));
            counts[item] += count;
            total += count;
        }
    }
    m_TotalItemCountText->SetText(CountText(total));
    m_TotalCapacityText->SetText(CountText(capacity));
    // With no capacity there is nothing to divide by, and the percentages keep their former text.
    if (capacity <= 0)
        return;
    // The share is of the total capacity, not of the stock: 30 of an item on shelves that hold 200
    // show as 15.0%. The figures add up to 100 only when the shelves are full.
    for (int item = 0; item < kItemTypeCount; ++item)
        m_ItemPercentageText[item]->SetText(fmt::format("{:.1f}%", counts[item] / capacity * 100));
}

} // namespace ff
