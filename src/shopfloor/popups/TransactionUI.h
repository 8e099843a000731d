// The strip that shows the latest sale, delivery or payment, in one of three layouts.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

class Image;
class Label;

class TransactionUI final : public Component {
public:
    void ShowItemSold(EItemType itemType, int amount, BigNumberValue earning);
    void ShowItemArrived(EItemType itemType, int amount);
    void ShowMoneySpent(BigNumberValue spending);

    Handle<SceneObject> m_ItemSoldGrp;
    Handle<Image> m_ItemImage;
    Handle<Label> m_AmountText;
    Handle<Label> m_PriceText;

    Handle<SceneObject> m_ItemArrivedGrp;
    Handle<Image> m_ItemImage2;
    Handle<Label> m_AmountText2;

    Handle<SceneObject> m_SpendMoneyGrp;
    Handle<Label> m_PriceText2;

private:
    void ShowOnly(SceneObject& layout);
};

} // namespace ff
