/*
 * Tells the player which currency ran short and leads to a place to get more. The event's resource
 * index picks the panel to show, and the type passed by the button picks the destination, after
 * which the screen closes.
 */
#include "management/inventory/NotEnoughGoldGemScreen.h"

#include "cards/packs/OpenPackScreen.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "shopfloor/hub/ShopGameMode.h"

#include <algorithm>

namespace ff {

namespace {

/// The first tier of which the player keeps a pack, or -1.
int TierWithPacks() {
    const List<int>& counts = CPlayerData::m_CollectionCardPackCountList;
    const auto kept = std::ranges::find_if(counts, [](int count) { return count > 0; });
    // Counts of 0, 0 and 3 give tier 2.
    return kept == counts.end() ? -1 : static_cast<int>(kept - counts.begin());
}

} // namespace

void NotEnoughGoldGemScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &NotEnoughGoldGemScreen::OnNotEnoughCurrency);
    CEventManager::ListenWhileActive(this, &NotEnoughGoldGemScreen::OnOpenGetGemScreen);
}

void NotEnoughGoldGemScreen::OnNotEnoughCurrency(const CEventPlayer_NotEnoughCurrency& event) {
    // The panels are hidden first, so that one from an earlier shortage does not stay beside the
    // new one. An index without a panel only plays the sound.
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
    // Fame goes to the player's own packs if there are any, and otherwise to a pack in the shop.
    // An unknown type leads nowhere and just closes the screen.
    if (type == NotEnough::kCoins)
        shop.OpenShopScreenAndHighlightItem(EShopItem::Gold1, false);
    else if (type == NotEnough::kGems)
        shop.OpenShopScreenAndHighlightItem(EShopItem::None, false);
    else if (type == NotEnough::kFame && m_PackScreen && TierWithPacks() >= 0)
        OpenOwnPacks(TierWithPacks());
    else if (type == NotEnough::kFame)
        shop.OpenShopScreenAndHighlightItem(EShopItem::FoilBasicPack, false);
    else if (type == NotEnough::kDestinyPoints && m_MagicCircleScreen)
        m_MagicCircleScreen->OpenScreenAlone();
    OnPressCloseScreen();
}

void NotEnoughGoldGemScreen::OpenOwnPacks(int tier) {
    m_PackScreen->OpenScreenAlone();
    m_PackScreen->HighlightCardPack(tier);
}

} // namespace ff
