// What the shop floor asks of the gem shop (shopfloor/hub/Upstairs.h).
#include "shopfloor/hub/Upstairs.h"

#include "services/shop/ShopScreen.h"

namespace ff::Upstairs {

ModalScreen& AsScreen(ShopScreen& screen) {
    return screen;
}

void ScrollToUIDelayed(ShopScreen& screen, EShopItem shopItem, bool instantSnapToPos, float offsetY) {
    screen.ScrollToUIDelayed(shopItem, instantSnapToPos, offsetY);
}

void HighlightShopItem(ShopScreen& screen, EShopItem shopItem) {
    screen.HighlightShopItem(shopItem);
}

} // namespace ff::Upstairs
