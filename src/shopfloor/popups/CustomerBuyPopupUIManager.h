// The pool of purchase pop-ups. A request that finds them all in use is dropped.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "shopfloor/popups/FloatingPopups.h"

namespace ff {

class CustomerBuyPopupUI;

class CustomerBuyPopupUIManager final : public CSingleton<CustomerBuyPopupUIManager>, public FloatingPopups {
public:
    void ShowUI(SceneObject& caller, Vec3 offsetPos, EItemType itemType, int amount, BigNumberValue totalEarning);
    void ShowBoughtCardUI(SceneObject& caller, Vec3 offsetPos, int cardIndex, int cardType,
                          BigNumberValue totalEarning);
    void HideAllUI();

private:
    void OnCreated() override;
    // After the camera and the characters have moved, so that the widgets don't trail a frame behind.
    void OnAnimate() override { AdvancePopups(); }

    List<Handle<CustomerBuyPopupUI>> m_PopupUIList;
};

} // namespace ff
