/*
 * Manages the offers of the shop and the arrows that point at them. Init and every opening pass
 * this screen to the offers, which lets them report back through ShowNotEnoughGemText. Opening and
 * closing also queue a matching pair of events for the bottom bar.
 */
#include "services/shop/ShopScreen.h"

#include "core/events/ScreenEvents.h"
#include "services/shop/IAPShopUI.h"

namespace ff {

using BarUpdate = CEventPlayer_UpdateBottomGroupUI;

void ShopScreen::Init() {
    m_NotEnoughGemText->SetActive(false);
    GenericSliderScreen::Init();
    InitOffers();
}

void ShopScreen::OnOpenScreen() {
    m_NotEnoughGemText->SetActive(false);
    GenericSliderScreen::OnOpenScreen();
    CEventManager::QueueEvent(BarUpdate(BarUpdate::kShop, true));
    // Repeated at each opening because a gold offer's amount depends on the highest spending,
    // which may have grown since.
    InitOffers();
    SetAllActive(m_CardPackLockedList, false);
}

void ShopScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    CEventManager::QueueEvent(BarUpdate(BarUpdate::kShop, false));
}

void ShopScreen::InitOffers() {
    for (IAPShopUI* offer : m_IAPShopUIList)
        offer->Init(this);
}

IAPShopUI* ShopScreen::FindOffer(EShopItem shopItem) const {
    // Extensions are skipped, so an item listed twice resolves to its main entry; without one the
    // result is null and callers do nothing.
    for (IAPShopUI* offer : m_IAPShopUIList)
        if (offer->m_ShopItem == shopItem && !offer->m_IsShopExtension)
            return offer;
    return nullptr;
}

void ShopScreen::HighlightShopItem(EShopItem shopItem) {
    if (IAPShopUI* offer = FindOffer(shopItem))
        offer->ShowArrowIndicator();
}

void ShopScreen::ScrollToUIDelayed(EShopItem shopItem, bool instantSnapToPos, float offsetY) {
    if (IAPShopUI* offer = FindOffer(shopItem)) {
        offer->ShowArrowIndicator();
        GenericSliderScreen::ScrollToUIDelayed(offer->Object(), instantSnapToPos, offsetY);
    }
}

void ShopScreen::ShowNotEnoughGemText() {
    // Switching it off first makes every call a fresh activation, even if the text is still
    // showing.
    m_NotEnoughGemText->SetActive(false);
    m_NotEnoughGemText->SetActive(true);
}

} // namespace ff
