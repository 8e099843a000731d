/*
 * Turns a tap on a stand into a request to the hub, and rolls for a customer whether one of the
 * priced cards sells. Both paths rest on the screen handed over in Init: its open state lets the
 * ring move and blocks sales. The customer check only reports a stand and leaves the card and its
 * price as they are.
 */
#include "cards/stands/SaleCardSelector.h"

#include "cards/stands/CardPriceRules.h"
#include "cards/stands/SaleCardDisplayScreen.h"
#include "core/state/CPlayerData.h"
#include "core/tables/CustomerProfile.h"
#include "platform/Random.h"
#include "shell/input/TouchManager.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

void SaleCardSelector::Init(SaleCardDisplayScreen* screen) {
    m_SaleCardDisplayScreen = screen;
    m_HasInit = true;
}

void SaleCardSelector::Select(int index, bool isCycling) {
    if (!TouchManager::AllowsButtonPress())
        return;
    ShopGameMode::Instance()->SelectSaleCardDisplay(index, m_FocusTarget, isCycling);
    // The hub refuses while a shelf is being edited, and nothing would hide the ring again.
    if (m_HasInit && m_SaleCardDisplayScreen->m_IsScreenOpen)
        ShowRingAt(index);
}

int SaleCardSelector::CustomerCheckBuy(const CustomerProfile& customerProfile) const {
    constexpr float kLeastEagerness = 0.1f;
    constexpr float kMostEagerness = 1.5f;
    constexpr int kDraws = 10'000;
    if (!m_HasInit || m_SaleCardDisplayScreen->m_IsScreenOpen)
        return -1;

    const float eagerness = Clamp(customerProfile.buyCardPercentChance, kLeastEagerness, kMostEagerness);
    for (int index = 0; index < CPlayerData::kSaleCardSlots; ++index) {
        const SaleCardData& stand = CPlayerData::m_SaleCardDataList[index];
        // Unpriced stands are passed over before the ratio is taken, so a zero price never reaches
        // BargainRatio.
        if (!HoldsCard(stand) || IsZeroPrice(stand.Price()))
            continue;
        const float ratio = BargainRatio(GetCardPriceBase(stand.cardIndex, stand.cardType), stand.Price());
        // With eagerness 0.5 and ratio 0.8 the roll must fall below 4000 of 10,000, about a 40%
        // chance. Stands roll in order and the first success ends the loop, so a later stand gets
        // its roll only when those before it failed.
        if (eagerness * ratio * kDraws > static_cast<float>(Random::Range(0, kDraws)))
            return index;
    }
    return -1;
}

bool SaleCardSelector::HasCardOnDisplay() const {
    return m_HasInit && m_SaleCardDisplayScreen->HasCardOnDisplay();
}

} // namespace ff
