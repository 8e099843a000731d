// Those who are not ordinary customers: the two special visitors, and the guests of special events.
#include "shopfloor/customers/CustomerWaypoint.h"

#include "core/manager/GameLife.h"
#include "core/numbers/Chance.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/props/SpecialEventCustomerUIBlocker.h"
#include "shopfloor/visitors/SpecialNPC.h"
#include "shopfloor/waypoints/Waypoint.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {

namespace {

float DrawSecondsToEventCharacter() {
    return static_cast<float>(Random::Range(15, 60));
}

} // namespace

// The lender's flag is only read here, whereas `SpawnTradeCardCustomerNPC` raises the trader's
// flag itself.
void CustomerWaypoint::SpawnSpecialNPC() {
    if (CPlayerData::m_HasFinishedTutorial && !CPlayerData::m_NPCLoanHasVisitedShop)
        ActivateSpecialNPC(ESpecialNPCType::LoanItem);
}

void CustomerWaypoint::EvaluateTradeVisitorTimer() {
    // The wait grows by this much with every visit.
    constexpr float kWaitSeconds = 15;
    if (CPlayerData::m_NPCTradeCardHasVisitedShop)
        return;
    // A reference into the player data, so the time waited is kept there and not in this object.
    float& timer = CPlayerData::m_TradeCardNPCTimer;
    timer += Time::Delta();
    // With no visits so far the wait is 15 seconds, after one visit 30 and after three 60.
    if (timer > kWaitSeconds * static_cast<float>(CPlayerData::m_TradeNPCVisitStoreCount) + kWaitSeconds) {
        // Reset before the attempt, so if the spawn is refused, for example because no card has
        // been collected, a whole wait passes before the next try.
        timer = 0;
        SpawnTradeCardCustomerNPC();
    }
}

void CustomerWaypoint::SpawnTradeCardCustomerNPC() {
    if (!CPlayerData::m_HasFinishedTutorial || CPlayerData::m_NPCTradeCardHasVisitedShop ||
        CPlayerData::GetCardCollectedAmount(false) == 0)
        return;
    // While this flag is up, `EvaluateTradeVisitorTimer` does not count, so the next wait starts
    // only once the flag is cleared.
    CPlayerData::m_NPCTradeCardHasVisitedShop = true;
    CPlayerData::m_TradeNPCVisitStoreCount = SaturatingAdd(CPlayerData::m_TradeNPCVisitStoreCount, 1);
    ActivateSpecialNPC(ESpecialNPCType::CustomerTradeCard);
}

void CustomerWaypoint::ActivateSpecialNPC(ESpecialNPCType index) {
    SpecialNPC& visitor = *m_SpecialNPCList[index];
    // A visitor who is already in the shop keeps the paths he is walking.
    if (visitor.Object().IsActive())
        return;
    // The lender takes any counter point and leaves from there; the trader has one of its own.
    const bool isLender = index == ESpecialNPCType::LoanItem;
    WaypointEditor& waypoints = *WaypointEditor::Instance();
    PathWalker::Path wayIn = waypoints.FindWalkPathToCounter(false, isLender, nullptr);
    if (!PathWalker::CanWalk(wayIn))
        return;
    // Searched second because the lender's way out starts from the last waypoint of his way in.
    // Nobody is activated until both ways are known, so no visitor gets stuck at the counter.
    PathWalker::Path wayOut = waypoints.FindWalkPathToCounter(true, isLender, isLender ? wayIn.back().Get() : nullptr);
    if (!PathWalker::CanWalk(wayOut))
        return;
    visitor.ActivateNPC(index, std::move(wayIn), std::move(wayOut));
}

void CustomerWaypoint::StartSpecialEvent(int index, Handle<SpecialEventScreen> eventScreen) {
    // A running event is not replaced: a second start is ignored until the first one has ended.
    if (m_SpecialEventStarted)
        return;
    m_SpecialEventScreen = std::move(eventScreen);
    m_SpecialEventStarted = true;
    m_EventIndex = index;
    m_SpecialEventCounter = 0;
    m_SpecialEventTimer = 0;
    m_SpecialEventTime = DrawSecondsToEventCharacter();
}

void CustomerWaypoint::EvaluateSpecialEventTimer() {
    constexpr int kEventWithCharacters = 2;
    constexpr int kSmallestAudience = 15;
    if (!m_SpecialEventStarted)
        return;
    m_SpecialEventTimer += Time::Delta();
    if (m_SpecialEventTimer >= m_SpecialEventTime) {
        // Reset whether or not a character comes. If the wait is 40 seconds and only 12 customers
        // are in at that moment, the next try is at 80 seconds, as a new wait is drawn only after
        // a spawn attempt.
        m_SpecialEventTimer = 0;
        if (m_EventIndex == kEventWithCharacters && m_SpecialEventCounter <= 0 &&
            m_TotalCurrentCustomerCount >= kSmallestAudience) {
            SpawnSpecialEventCustomer(EventCustomerKind::kCharacter);
            m_SpecialEventTime = DrawSecondsToEventCharacter();
        }
    }
    // Only the running flag goes down. The event index stays, so customers are still decorated for
    // this event afterwards.
    if (GameLife::m_TimeTillSpecialEventEnd <= 0)
        m_SpecialEventStarted = false;
}

void CustomerWaypoint::SpawnSpecialEventCustomer(int specialIndexCustomerIndex) {
    // Takes from the list directly, so the customer cap does not hold a character back. It is
    // counted in `m_SpecialEventCounter` and not in the shop's total.
    Customer* customer = FirstHidden(m_CustomerList);
    if (!customer || !SendShopping(*customer))
        return;
    // Must follow `SendShopping`, which activates the customer as an ordinary one first.
    customer->ActivateSpecialEventCustomer(specialIndexCustomerIndex);
    ++m_SpecialEventCounter;
}

void CustomerWaypoint::EvaluateSpawnSpecialEventCustomerDeco(Customer* customer) {
    constexpr int kDecoratedPercent = 79;
    if (EventCustomerKind::IsDecorated(m_EventIndex) && RollPercent(kDecoratedPercent))
        customer->ActivateSpecialEventCustomer(m_EventIndex);
}

SpecialEventCustomerUIBlocker* CustomerWaypoint::GetSpecialEventCustomerUIBlocker() const {
    return FirstHidden(m_SpecialEventCustomerUIBlocker);
}

void CustomerWaypoint::OnPressSpecialEventCustomer(int /*specialEventCustomerIndex*/) {
    // `StartSpecialEvent` stores the screen before it raises this flag, so the flag stands for a
    // screen that has been set.
    if (m_SpecialEventStarted)
        Upstairs::OnPressSpecialEventCustomer(*m_SpecialEventScreen);
}

void CustomerWaypoint::OnSpecialEventCustomerReachedEnd() {
    // A character from an earlier event may leave after a new start has set the count to 0.
    // Without the floor it would fall to -1, and the next character would only bring it back to 0,
    // letting a second one in beside it.
    m_SpecialEventCounter = std::max(m_SpecialEventCounter - 1, 0);
}

} // namespace ff
