// One offer of the gem shop. Nothing changes hands until the backend has accepted the purchase.
#pragma once

#include "core/enums/ServiceEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;
class ShopScreen;
struct CFabEvent_ValidateShopGoldPurchaseCallback;
struct CFabEvent_ValidateShopPackPurchaseCallback;

class IAPShopUI final : public Component {
public:
    /// Fixes a coin offer's amount until the next call: what is shown is what is granted.
    void Init(ShopScreen* shopScreen);
    void OnPressButton();
    void ShowArrowIndicator();

    EShopItem m_ShopItem = EShopItem::None;
    /// Repeats an offer that stands elsewhere on the screen, and so is never pointed at.
    bool m_IsShopExtension = false;
    int m_GemCost = 200;
    float m_GoldGainMultiplyValue = 1;
    BigNumberValue m_GoldGainMinimum;

    /// The coins on offer.
    Handle<Label> m_Text2;
    Handle<Label> m_GemCostText;
    Handle<SceneObject> m_CannotPayGrp;
    Handle<SceneObject> m_ArrowIndicator;

private:
    void OnFrame() override;
    bool IsGoldOffer() const;
    bool CanPay() const;
    BigNumberValue GoldGain() const;
    void ValidateShopGoldPurchaseCallback(const CFabEvent_ValidateShopGoldPurchaseCallback& answer);
    void ValidateShopPackPurchaseCallback(const CFabEvent_ValidateShopPackPurchaseCallback& answer);

    Handle<ShopScreen> m_ShopScreen;
    BigNumberValue m_MoneyBoostGainAmount;
};

} // namespace ff
