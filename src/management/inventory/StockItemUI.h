// How many of an item the warehouse holds and, while a finger rests on it, what one costs and sells for.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class Image;
class Label;

class StockItemUI : public Component {
public:
    void UpdateIconAndCostUI();
    void LoadAmount();
    void OnPressButton();
    void OnReleaseButton();

    EItemType m_ItemType = EItemType::None;
    /// The item is locked until that upgrade has that level.
    EUpgradeType m_UnlockConditionType = EUpgradeType::None;
    int m_UnlockConditionLevel = 0;

    Handle<Image> m_Image;
    Handle<Label> m_AmountText, m_BasePriceText, m_SellPriceText;
    /// Optional. Without it a locked item looks like any other.
    Handle<SceneObject> m_LockedIcon;
    Handle<SceneObject> m_PriceGrp;

private:
    bool m_IsUnlocked = false;
};

} // namespace ff
