// One order that can be placed with the vendor: idle, under way, or delivered and waiting to be collected.
// Its timer lives in the player state, under `m_StockIndex`, and is run by the screen whether the row shows or not.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "management/restock/AutoManagerRow.h"
#include "shopfloor/inventory/StockItem.h"

namespace ff {

class HoldToRepeat;
class Image;
class Label;
struct RestockItemData;

class RestockItemUI : public AutoManagerRow {
public:
    void SetupPrice(int index, const RestockItemData& data, BigNumberValue cost, int itemCountMultiplier);
    void Init();
    /// Takes over the saved state of the order, after someone else has changed it.
    void LoadTimer();
    /// Applies the destiny power that shortens deliveries.
    void UpdateRestockTimer();
    void RunTimer();
    /// The delivery that arrived in that time, or a count of 0. It is not put into stock.
    StockItem EvaluateCompleteDuringOffline(float timePassed);

    bool IsUnlocked() const;
    bool IsProcessing() const { return m_IsProcessing; }
    /// Placed and not yet delivered: a delivery that waits to be collected is no longer on its way.
    bool IsOnItsWay() const;
    /// Unlocked, left to the store manager, and neither under way nor waiting to be collected.
    bool CanManagerOrder() const;
    BigNumberValue GetCost() const { return m_CostValue; }
    float GetProcessTime() const { return m_ProcessTime; }

    void OnPressButton();
    void OnPressCollectButton();
    void OnPressAutoManagerToggleButton();
    /// Does nothing during the tutorial, which has a marker of its own.
    void ShowArrowIndicator(bool isShown);

    int m_StockIndex = 0;
    EItemType m_ItemType = EItemType::None;
    int m_StockCount = 10;
    BigNumberValue m_CostValue;
    /// Seconds.
    float m_ProcessTime = 5;
    EUpgradeType m_UnlockUpgradeType = EUpgradeType::None;
    int m_UnlockUpgradeLevel = 0;

    Handle<Label> m_NameText, m_ItemCountText, m_TimeLeft, m_CostText;
    Handle<Image> m_ItemImage, m_FillImage;
    /// The order button, what covers it while the order is under way, and the button that takes its place afterwards.
    Handle<SceneObject> m_CostGrp, m_ProcessingGrp, m_CollectGrp;
    /// Greys the order button.
    Handle<SceneObject> m_CannotPayGrp;
    Handle<SceneObject> m_ArrowIndicator;
    Handle<HoldToRepeat> m_Hold;

private:
    void OnFrame() override;

    bool CanPay() const;
    void ProcessComplete();
    void PutIntoStock();
    void ClearSavedOrder() const;
    void ShowTimeLeft(float seconds);
    void EvaluateUI();

    /// Seconds: the order's time before discounts, the time it has run, and the time left that the label shows.
    float m_ProcessTimeOriginal = 5;
    float m_ProcessTimer = 0;
    float m_ShownSeconds = -1;
    bool m_IsProcessing = false;
    bool m_IsReady = false;
};

} // namespace ff
