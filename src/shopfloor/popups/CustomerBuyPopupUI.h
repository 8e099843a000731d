// The pop-up over a customer that shows what was bought and what it earned.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "shopfloor/popups/FloatingPopups.h"

namespace ff {

class Animation;
class CardUI;
class Image;
class Label;

class CustomerBuyPopupUI final : public FloatingPopup {
public:
    void ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning);
    /// A `cardType` of 1 is a destiny card.
    void ShowPurchasedCardUI(int cardIndex, int cardType, BigNumberValue totalEarning);

    Handle<SceneObject> m_PurchasedItemUIGrp;
    Handle<Image> m_PurchasedItemImage;
    Handle<Label> m_PurchasedItemAmount;
    Handle<Label> m_PurchasedMoneyCostAmount;
    Handle<Animation> m_PurchasedAnim;
    Handle<CardUI> m_CardUIDisplay;

private:
    void ShowLine(bool hasItem, BigNumberValue totalEarning);
};

} // namespace ff
