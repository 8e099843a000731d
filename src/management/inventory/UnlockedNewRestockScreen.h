// Announces the restock order that a supply upgrade has unlocked.
#pragma once

#include "shell/screens/ModalScreen.h"

namespace ff {

// Opens by itself: while active it listens for shop upgrades, and a supply upgrade that matches an
// order's unlock type and level fills the labels and opens the screen.
class Image;
class Label;
class RestockItemUI;
class RestockScreen;
struct CEventPlayer_ShopUpgraded;

class UnlockedNewRestockScreen : public ModalScreen {
public:
    UnlockedNewRestockScreen() { m_CloseIfScreenOpened = m_ClosesOnBackKey = false; }

    // Its active rows are searched from last to first for the unlocked order.
    Handle<RestockScreen> m_RestockScreen;
    Handle<Image> m_Image;
    Handle<Label> m_TitleText, m_AmountText, m_BuyCostTotalText, m_SellGainTotalText;

private:
    void OnActivated() override;
    void OnShopUpgraded(const CEventPlayer_ShopUpgraded& event);
    void ShowOrder(const RestockItemUI& order);
};

} // namespace ff
