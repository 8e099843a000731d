// The gem shop: a list of offers that trade gems for coins or for foil packs.
#pragma once

#include "core/enums/ServiceEnums.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class IAPShopUI;
class OpenPackCardScreen;

class ShopScreen final : public GenericSliderScreen {
public:
    void Init() override;

    /// Points at the offer, if there is one for that item.
    void HighlightShopItem(EShopItem shopItem);
    /// Points at it and scrolls to it.
    void ScrollToUIDelayed(EShopItem shopItem, bool instantSnapToPos, float offsetY);
    void ShowNotEnoughGemText();

    /// In list order.
    List<Handle<IAPShopUI>> m_IAPShopUIList;
    Handle<SceneObject> m_NotEnoughGemText;
    Handle<OpenPackCardScreen> m_OpenPackCardScreen;
    /// Lock markers, which opening the screen takes away.
    ObjectList m_CardPackLockedList;

private:
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void InitOffers();
    IAPShopUI* FindOffer(EShopItem shopItem) const;
};

} // namespace ff
