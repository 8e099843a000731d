#include "management/inventory/NotEnoughGoldGemScreen.h"

#include "core/events/CurrencyEvents.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

void NotEnoughGoldGemScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &NotEnoughGoldGemScreen::OnNotEnoughCurrency);
    CEventManager::ListenWhileActive(this, &NotEnoughGoldGemScreen::OnOpenGetGemScreen);
}

void NotEnoughGoldGemScreen::OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& event) {
    SetAllActive(m_ScreenList, false);
    if (!m_ScreenList.HasIndex(event.m_ResourceIndex)) {
        PlayOpenSound();
        return;
    }
    m_ScreenList[event.m_ResourceIndex]->SetActive(true);
    OnOpenScreen();
}

void NotEnoughGoldGemScreen::OnPressGoShop(int type) {
    using NotEnough = CEventPlayer_NotEnoughCurrency;
    ShopGameMode& shop = *ShopGameMode::Instance();
    if (type == NotEnough::kCoins)
        shop.OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
    else if (type == NotEnough::kGems)
        shop.OpenShopScreenAndHighlightItem(EShopItem::None, false);
    else if (type == NotEnough::kFame)
        shop.OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
    else if (type == NotEnough::kDestinyPoints && m_MagicCircleScreen)
        m_MagicCircleScreen->OpenScreenAlone();
    OnPressCloseScreen();
}

} // namespace ff
