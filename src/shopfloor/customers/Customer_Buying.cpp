// What a customer decides at the end of a stop, and the emotes that show it.
#include "shopfloor/customers/Customer.h"

#include "core/numbers/Chance.h"
#include "core/state/CPlayerData.h"
#include "platform/Random.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/customers/PurchaseRules.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/popups/CustomerBuyPopupUIManager.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

namespace {

/// In the tutorial's first step an empty shelf counts as stocked, so that a new player sees sales at once.
int StockOnOffer(EShelfType shelf, EItemType item) {
    constexpr int kPretendedStock = 50;
    const int stock = InventoryBase::GetShelfItemAmount(shelf, item);
    const bool pretends = !CPlayerData::m_HasFinishedTutorial && CPlayerData::m_TutorialSubgroupIndex == 0;
    // Only a stock of exactly 0 is replaced: 3 items stay 3, and 0 becomes 50.
    return stock == 0 && pretends ? kPretendedStock : stock;
}

} // namespace

void Customer::ThinkIfWantBuyItem() {
    constexpr int kPassPercent = 25;
    if (!CurrentWaypoint().m_OverlappedWithAreaOfInterest)
        return;
    // Counted before the outcome is known, so a stop at an empty shelf is a thought as well.
    ++m_ThinkIfBuyCount;
    List<EItemType> items = InventoryBase::GetAvailableShelfItem(m_CurrentShelfType);
    // During the tutorial an empty shelf offers this one pack, so the empty shelf emote below is
    // for later play. `StockOnOffer` backs the pack with a pretended stock only in the first step.
    if (items.empty() && !CPlayerData::m_HasFinishedTutorial)
        items.push_back(EItemType::BasicCardPack);
    if (items.empty())
        return ShowEmptyShelfEmote();
    // Outside the tutorial about a quarter of the stops end here, before any price is looked at.
    // In the tutorial chance alone does not turn a customer away.
    if (RollPercent(kPassPercent) && CPlayerData::m_HasFinishedTutorial)
        return ShowNoBuyEmote();

    // Filtering before the draw means that an item this customer would not consider cannot use up
    // the stop while another on the shelf would suit. If nothing is left, the customer goes on
    // without an emote.
    std::erase_if(items,
                  [this](EItemType item) { return !WouldConsider(m_CustomerProfile, ItemOffer::Current(item)); });
    if (items.empty())
        return;
    const ItemOffer offer = ItemOffer::Current(Random::Pick(items));
    // There are three outcomes: no value ends the stop silently, a count below 1 shows the emote
    // for too little money, and from 1 up the sale goes through.
    const auto count = DrawPurchaseCount(m_CustomerProfile, offer, StockOnOffer(m_CurrentShelfType, offer.item));
    if (!count)
        return;
    if (*count < 1)
        return ShowNoMoneyBuyEmote();
    // The customer pays from the profile that later stops use too, so each purchase leaves less
    // for the next. `CustomerBuy` then credits the shop with the same item and count.
    PayFor(m_CustomerProfile, offer, static_cast<float>(*count));
    m_CustomerManager->CustomerBuy(this, m_CurrentShelfType, offer.item, *count);
    ShowBuyEmoteDelayed();
}

void Customer::ThinkIfWantBuyDisplayedCard() {
    if (!CurrentWaypoint().m_OverlappedWithAreaOfInterest || !m_CurrentSaleCardSelector)
        return;
    const int slot = Upstairs::CustomerCheckBuy(*m_CurrentSaleCardSelector, m_CustomerProfile);
    // Slots count from 0, so a negative answer means that no card was chosen.
    if (slot >= 0) {
        // The price has to be read before `CustomerBuyCard`, because the sale empties the slot it
        // is read from.
        m_CustomerProfile.maxMoney.ReduceValue(CPlayerData::m_SaleCardDataList[slot].Price());
        m_CustomerManager->CustomerBuyCard(this, slot);
        ShowBuyEmoteDelayed();
    } else if (Upstairs::HasCardOnDisplay(*m_CurrentSaleCardSelector)) {
        // Shown only when cards are on display and none was bought; an empty stand gets no
        // reaction.
        ShowWowEmote();
    }
}

void Customer::ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning) {
    CustomerBuyPopupUIManager::Instance()->ShowUI(Object(), {}, itemType, amount, totalEarning);
}

void Customer::ShowPurchasedCardUI(int cardIndex, int cardType, BigNumberValue totalEarning) {
    CustomerBuyPopupUIManager::Instance()->ShowBoughtCardUI(Object(), {}, cardIndex, cardType, totalEarning);
}

void Customer::ShowBuyEmoteDelayed() {
    constexpr float kSecondsAfterPurchase = 1.75f;
    // Players getting up from a table use this delay as well, through `ExitShop`.
    After(kSecondsAfterPurchase, [this] { ShowBuyEmote(); });
}

void Customer::ShowBuyEmote() {
    using enum EEmoteType;
    AttemptEmote(kHappyEmotePercent, {BigSmile, Cool, Cute, Happy, Laugh, Heart});
}

void Customer::ShowNoBuyEmote() {
    AttemptEmote(kOtherEmotePercent, {EEmoteType::Silence});
}

void Customer::ShowNoMoneyBuyEmote() {
    AttemptEmote(kOtherEmotePercent, {EEmoteType::Disappoint, EEmoteType::Cry, EEmoteType::Sad});
}

void Customer::ShowWowEmote() {
    AttemptEmote(kOtherEmotePercent, {EEmoteType::Cool, EEmoteType::Shocked, EEmoteType::Cute});
}

void Customer::EvaluateEmoteCooldown() {
    constexpr float kCooldownSeconds = 4;
    if (m_CanShowEmote)
        return;
    // Time runs only while emotes are blocked, and the timer goes back to 0 on release, so every
    // block lasts the full four seconds.
    m_CanShowEmoteTimer += Time::Delta();
    if (m_CanShowEmoteTimer > kCooldownSeconds) {
        m_CanShowEmoteTimer = 0;
        m_CanShowEmote = true;
    }
}

} // namespace ff
