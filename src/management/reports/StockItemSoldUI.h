// A row of the away report: an item with its count and, if it was sold, its earning.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

class Image;
class Label;

/// There are two layouts. The members ending in 2 belong to the one without the earning.
class StockItemSoldUI final : public Component {
public:
    void SetItemImage(EItemType itemType);
    void SetAmount(int amount);
    void SetEarning(BigNumberValue amount);
    void SetItemWithEarningGrp();
    void SetItemWithCountGrp();

    Handle<SceneObject> m_ItemWithEarningGrp;
    Handle<Image> m_ItemImage;
    Handle<Label> m_NameText;
    Handle<Label> m_AmountText;
    Handle<Label> m_EarningText;

    Handle<SceneObject> m_ItemWithCountGrp;
    Handle<Image> m_ItemImage2;
    Handle<Label> m_NameText2;
    Handle<Label> m_AmountText2;
};

} // namespace ff
