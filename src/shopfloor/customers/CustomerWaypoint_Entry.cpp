// Letting customers in, and taking their money.
#include "shopfloor/customers/CustomerWaypoint.h"

#include "core/numbers/Chance.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/ui/Label.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/SpawnRules.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/popups/TransactionDisplayPopupGroup.h"
#include "shopfloor/waypoints/Waypoint.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {

namespace {

// An upgrade value of 10 gives a cap of 60. The addition stops at the largest number instead of
// wrapping round to a negative cap, which would shut everyone out.
int CustomerCap() {
    constexpr int kBaseCap = 50;
    return SaturatingAdd(kBaseCap, CPlayerData::m_UpgradeList[EUpgradeType::DestinyCustomerCountMax]);
}

} // namespace

// One attempt at an entry, which may let nobody in. The tutorial's rush calls it directly as well,
// so it checks for room itself.
void CustomerWaypoint::CustomerEnterShop() {
    Customer* customer = FindFreeCustomer();
    // The tests run from left to right and two of them act: a customer sent to a table must not be
    // sent shopping too. The table branch does its own counting and decorating, so the body below
    // is for shoppers only.
    if (customer && !TrySendToPlayTable() && SendShopping(*customer)) {
        EvaluateSpawnSpecialEventCustomerDeco(customer);
        UpdateCustomerCount(1);
    }
    // Set even when nobody came, so a full shop waits before the next try. During a spawn boost
    // `m_TimePerCustomerMax` holds the boosted value, which is how the boost reaches the wait.
    m_TimePerCustomer = TimePerCustomer(
        m_TimePerCustomerMax, CPlayerData::m_UpgradeList[EUpgradeType::CustomerSpawnTime], m_MinimumTimePerCustomer);
}

Customer* CustomerWaypoint::FindFreeCustomer() const {
    // Two limits apply. Event characters come from the same list but are not in the count, so the
    // list can run out of hidden customers while the count is still below the cap.
    return m_TotalCurrentCustomerCount < CustomerCap() ? FirstHidden(m_CustomerList) : nullptr;
}

bool CustomerWaypoint::SendShopping(Customer& customer) {
    WaypointEditor& waypoints = *WaypointEditor::Instance();
    PathWalker::Path path = waypoints.FindCustomerWalkingPath();
    // Nothing has been changed on the customer yet, so one without a path stays hidden and free
    // for the next attempt.
    if (!PathWalker::CanWalk(path))
        return false;
    customer.ActivateCustomer(std::move(path), waypoints.m_CurrentChosenDestination);
    return true;
}

// True means that a chair was found, not that somebody is on the way to it:
// `ActivatePlayTableCustomer` can still turn back when a path is missing.
bool CustomerWaypoint::TrySendToPlayTable() {
    constexpr int kPlayerPercent = 60;
    // Without the play room no roll is made and everybody shops. With it, about 60 of 100 entries
    // look for a table, and the rest go on to `SendShopping`.
    if (CPlayerData::m_UnlockedRoom < ShelfSelector::kPlayRoom || !RollPercent(kPlayerPercent))
        return false;
    // A chair index of 0 is read as no free chair, so such a table is left out. Collecting first
    // gives each remaining table a place in the draw, and the empty test keeps `Pick` from getting
    // an empty list.
    List<ShelfSelector*> freeTables;
    for (const auto& table : m_PlayTableList)
        if (table->GetAvailableChairIndex() != 0)
            freeTables.push_back(table);
    if (freeTables.empty())
        return false;
    ShelfSelector* table = Random::Pick(freeTables);
    const int chairIndex = table->GetAvailableChairIndex();
    Waypoint* chair = table->GetChairWaypoint(chairIndex);
    if (chair)
        ActivatePlayTableCustomer(table, chair, chairIndex, false);
    return chair != nullptr;
}

void CustomerWaypoint::ActivatePlayTableCustomer(ShelfSelector* playTable, Waypoint* chairWaypoint,
                                                 int chairWaypointIndex, bool spawnAtChair) {
    // Looks for a customer of its own, because it is public and can be called without
    // `CustomerEnterShop` having checked for room.
    Customer* customer = FindFreeCustomer();
    if (!customer || !CPlayerData::m_HasFinishedTutorial)
        return;
    WaypointEditor& waypoints = *WaypointEditor::Instance();
    // Both ways are found before the table or the customer is touched, so a failure leaves no
    // chair taken by someone who cannot reach it or leave it.
    PathWalker::Path wayIn = waypoints.FindWalkPathToPlayTableChair(false, chairWaypoint, spawnAtChair);
    PathWalker::Path wayOut = waypoints.FindWalkPathToPlayTableChair(true, chairWaypoint, spawnAtChair);
    if (!PathWalker::CanWalk(wayIn) || !PathWalker::CanWalk(wayOut))
        return;
    playTable->AddPlayingCustomer(customer, chairWaypointIndex);
    customer->ActivatePlayTableCustomerWaypoint(std::move(wayIn), std::move(wayOut), playTable);
    UpdateCustomerCount(1);
    EvaluateSpawnSpecialEventCustomerDeco(customer);
}

void CustomerWaypoint::UpdateCustomerCount(int addAmount) {
    m_TotalCurrentCustomerCount += addAmount;
    // The smaller limit decides: with 40 customers in the list and a cap of 60, the label reads
    // MAX at 40.
    const bool isFull = m_TotalCurrentCustomerCount >= std::min(m_CustomerList.Count(), CustomerCap());
    m_TotalCurrentCustomerCountText->SetText(isFull ? Tr("MAX") : "X" + Text::Number(m_TotalCurrentCustomerCount));
}

CustomerProfile CustomerWaypoint::GenerateRandomCustomerProfile() const {
    return DrawCustomerProfile(Tables::Stock().m_CustomerDataList);
}

CustomerProfile CustomerWaypoint::GenerateUsualCustomerProfile() {
    return DrawCustomerProfile(Tables::Stock().m_CustomerDataList, ETypeBoosts::Ignored);
}

// Credits the shop only; the customer's own budget has already been reduced by the caller. A sale
// is worth one point whatever the amount, and both popups show the same earning.
void CustomerWaypoint::CustomerBuy(Customer* customer, EShelfType shelfType, EItemType itemType, int amount) {
    AddCustomerPoints(1);
    const BigNumberValue earning = ShopGameMode::ItemSold(shelfType, itemType, amount);
    customer->ShowPurchasedAmountUI(itemType, amount, earning);
    TransactionDisplayPopupGroup::ShowPurchasedAmountUI(itemType, amount, earning);
    m_PitchCombo2.Play();
}

void CustomerWaypoint::CustomerBuyCard(Customer* customer, int cardDisplayIndex) {
    constexpr int kPointsForACard = 1000;
    AddCustomerPoints(kPointsForACard);
    // A copy, as the sale empties the stand.
    const SaleCardData card = CPlayerData::m_SaleCardDataList[cardDisplayIndex];
    const BigNumberValue earning = Upstairs::OnCardSold(*m_SaleCardDisplayScreen, cardDisplayIndex);
    customer->ShowPurchasedCardUI(card.cardIndex, card.cardType, earning);
    m_PitchCombo2.Play();
}

void CustomerWaypoint::AddCustomerPoints(int points) {
    constexpr int kPointsPerGlobalPoint = 100;
    m_TotalCustomerPoint = SaturatingAdd(m_TotalCustomerPoint, points);
    // One at a time: a card's thousand trickle out over the next entries and sales.
    if (m_TotalCustomerPoint >= kPointsPerGlobalPoint) {
        // Subtracting keeps the remainder. From 95 points a card makes 1095, one global point goes
        // out and 995 stay; the next item sale makes 996, pays another and leaves 896.
        m_TotalCustomerPoint -= kPointsPerGlobalPoint;
        CPlayerData::AddGlobalPointCache(1);
    }
}

} // namespace ff
