// Live figures of the shop: its earnings, who is in it, and how full the shelves are. It changes nothing.
#pragma once

#include "core/numbers/BigNumberValue.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class CustomerWaypoint;
class Image;
class Label;
class ReportCustomerDataUI;
class ShelfScreen;

class ShopDataReportScreen final : public GenericSliderScreen {
public:
    /// Takes one sample.
    void GatherData();
    void EvaluateItemUnlockUI();

    Handle<CustomerWaypoint> m_CustomerWaypoint;
    Handle<ShelfScreen> m_ShelfScreen;
    /// Seconds between samples.
    float m_GatherDataTime = 3;
    Handle<Label> m_EarningPerMinute, m_TotalItemCountText, m_TotalCapacityText, m_TotalCustomerText;
    /// By EItemType.
    List<Handle<Label>> m_ItemPercentageText;
    List<Handle<Image>> m_ItemImage, m_ItemLockImage;
    /// By ECustomerType.
    List<Handle<ReportCustomerDataUI>> m_ReportCustomerDataUIList;

private:
    void OnFrame() override;
    void OnOpenScreen() override;

    void GatherEarning();
    void GatherCustomers();
    void GatherShelves();

    /// Seconds since the figures were last gathered.
    float m_Timer = 0;
    /// Coins a minute.
    BigNumberValue m_AverageRevenue;
};

} // namespace ff
