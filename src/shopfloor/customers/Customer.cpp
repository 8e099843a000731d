// A customer's visit: coming in, walking, stopping to look, and leaving.
#include "shopfloor/customers/Customer.h"

#include "core/numbers/Chance.h"
#include "core/state/CPlayerData.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/customers/FigureRenderer.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

namespace {

/// The room of the shelf that can be seen from a waypoint with an area of interest.
int RoomSeenFrom(const Waypoint& waypoint) {
    // The list must not be empty, so callers check m_OverlappedWithAreaOfInterest first. If
    // several shelves are in view, the first one decides the room.
    return ShopGameMode::GetShelfIndex(waypoint.m_OverlappedShelfTypeList.front());
}

// Relies on the order of EShelfType: item shelves must stay between None and Room4TableA, or
// customers pass them without thinking of buying.
bool SellsItems(EShelfType shelf) {
    return shelf > EShelfType::None && shelf < EShelfType::Room4TableA;
}

} // namespace

void Customer::Init(CustomerWaypoint* customerWaypoint) {
    m_CustomerManager = customerWaypoint;
    // The card and the costume are given back before hiding, so that the next visit of this pooled
    // figure does not begin with them.
    ReturnPlayCard();
    TakeOffEventModel();
    Hide();
}

void Customer::Hide() {
    m_IsActive = false;
    m_IsMoving = false;
    m_IsPausing = false;
    m_IsPlaying = false;
    m_IsPlayTableCustomer = false;
    m_CurrentPlayTable = nullptr;
    Object().SetActive(false);
}

void Customer::ActivateCustomer(Path waypointList, Waypoint* chosenDestination) {
    constexpr int kBeelinePercent = 30;
    m_IsPlayTableCustomer = false;
    m_CanShowEmote = true;
    m_CanShowEmoteTimer = 0;
    m_ThinkIfBuyCount = 0;
    m_LastAreaOfInterest = nullptr;
    // Cleared before the draw because m_TargetDestinationRoomIndex may still hold the room of an
    // earlier visit, and it matters only while this flag is set.
    m_WillIgnoreNonDestinationRoomIndex = false;
    if (chosenDestination && chosenDestination->m_OverlappedWithAreaOfInterest) {
        m_TargetDestinationRoomIndex = RoomSeenFrom(*chosenDestination);
        m_WillIgnoreNonDestinationRoomIndex = RollPercent(kBeelinePercent);
    }

    m_Mesh->DressAtRandom();
    m_CustomerProfile = m_CustomerManager->GenerateRandomCustomerProfile();

    m_IsActive = true;
    Object().SetActive(true);
    StartPath(std::move(waypointList));
}

void Customer::SetToRandomWaypointInPath() {
    constexpr int kShortestPath = 6;
    const int length = m_WaypointList.Count();
    if (length < kShortestPath)
        return;
    const int reach = RoundToInt(static_cast<float>(length) / Random::Range(1.1f, 2.0f));
    // For 12 waypoints the reach lies between 6 and 11, so the draw gives 0 to 10 and the clamp
    // caps it at 9. At least two waypoints always remain ahead.
    m_CurrentWaypointIndex = Clamp(Random::Range(0, reach), 0, length - 3);
    // A leg of no length, so the customer arrives in its first frame and looks around as anybody would.
    const Vec3 position = GetNextPosition();
    SetLeg(position, position);
    Object().SetPosition(position);
    Object().SetRotation(GetNextRotation());
}

void Customer::OnFirstFrame() {
    if (!m_IsActive)
        Hide();
}

void Customer::OnFrame() {
    if (m_IsPlaying)
        EvaluatePlaying();
    if (m_IsActive && m_IsMoving) {
        EvaluateEmoteCooldown();
        if (m_IsPausing) {
            m_Timer += Time::Delta();
            if (m_Timer >= m_PauseTime)
                EndStop();
        } else if (AdvanceLeg()) {
            // ReachEnd may hide the customer, so the frame ends here and the event timer below is
            // not run after it.
            if (IsAtPathEnd())
                return ReachEnd();
            ArriveAtWaypoint();
        }
    }
    EvaluateSpecialEventCustomerTimer();
}

void Customer::ArriveAtWaypoint() {
    // Forgets the previous stop first; otherwise EndStop would have the customer think about that
    // shelf or stand again at a waypoint it merely passes.
    m_CurrentShelfType = EShelfType::None;
    m_CurrentSaleCardSelector = nullptr;
    m_PauseTime = 0;
    if (WantsToStopAt(CurrentWaypoint())) {
        m_PauseTime = Random::Range(1.5f, 4.0f);
        SetWalking(false);
        LookAround(CurrentWaypoint());
    }
    // Passing by is a pause of no length, so every waypoint but the last goes on through EndStop,
    // which starts the next leg.
    m_IsPausing = true;
    if (!m_CanPause)
        m_PauseTime = 0;
}

bool Customer::WantsToStopAt(const Waypoint& waypoint) const {
    if (!waypoint.m_OverlappedWithAreaOfInterest)
        return false;
    // With a destination in room 3, waypoints that look into rooms 1 and 2 are passed, while room
    // 3 and those after it still count. A target below 1 skips nothing.
    if (m_WillIgnoreNonDestinationRoomIndex && m_TargetDestinationRoomIndex >= 1 &&
        RoomSeenFrom(waypoint) < m_TargetDestinationRoomIndex)
        return false;
    // Neighbouring waypoints can see the same shelf. If the last thing looked at is among those in
    // view here, the customer walks on, even if there are others to see.
    return !waypoint.m_OverlappedAreaInterestList.Contains(m_LastAreaOfInterest) &&
           !waypoint.m_OverlappedSaleCardAreaInterestList.Contains(m_LastAreaOfInterest);
}

void Customer::LookAround(const Waypoint& waypoint) {
    constexpr int kStandPercent = 50;
    constexpr float kDegreesOffStand = 15;
    constexpr float kDegreesOffShelf = 30;
    const auto lookAt = [this](const Handle<Waypoint>& area) {
        m_LastAreaOfInterest = area;
        Object().LookAt(area->Object().Position(), Object().Up());
    };

    const auto& stands = waypoint.m_OverlappedSaleCardAreaInterestList;
    const auto& areas = waypoint.m_OverlappedAreaInterestList;
    if (RollPercent(kStandPercent) && CPlayerData::m_HasFinishedTutorial && !stands.empty()) {
        const int stand = Random::Range(0, stands.Count());
        lookAt(stands[stand]);
        // The same index is used in two lists, so the selectors must stay in the order of the
        // stands' areas. The shelf types below pair with their areas in the same way.
        m_CurrentSaleCardSelector = waypoint.m_OverlappedSaleCardSelectorList[stand];
        return TurnAside(kDegreesOffStand);
    }
    // Only stands are in view and none was chosen. The customer just faces along its way, and with
    // no shelf set it will not think of buying.
    if (areas.empty()) {
        Object().SetRotation(GetNextRotation());
    } else {
        const int area = Random::Range(0, areas.Count());
        lookAt(areas[area]);
        m_CurrentShelfType = waypoint.m_OverlappedShelfTypeList[area];
    }
    TurnAside(kDegreesOffShelf);
}

void Customer::EndStop() {
    m_IsPausing = false;
    StartLeg();
    // The leg has begun by now, so event customers walk on like the rest but never reach the
    // buying decisions.
    if (IsSpecialEventCustomer())
        return;
    if (m_CurrentSaleCardSelector)
        ThinkIfWantBuyDisplayedCard();
    else if (SellsItems(m_CurrentShelfType))
        ThinkIfWantBuyItem();
}

void Customer::ReachEnd() {
    m_IsMoving = false;
    // A player comes to a path's end twice: on the way in it sits down, and with m_IsExiting set
    // it falls through and leaves.
    if (m_IsPlayTableCustomer && m_CurrentPlayTable && !m_IsExiting)
        SitDown();
    else if (m_SpecialEventCustomerIndex != EventCustomerKind::kOrdinary)
        EvaluateSpecialEventDestroyModel();
    else
        LeaveShop();
}

void Customer::LeaveShop() {
    Hide();
    // Two counts go down: the saved one, from which SpawnGameStartCustomer refills the shop next
    // time, and the manager's count of customers present.
    CPlayerData::m_CustomerCountOnClose = SaturatingSubtract(CPlayerData::m_CustomerCountOnClose, 1);
    m_CustomerManager->UpdateCustomerCount(-1);
}

} // namespace ff
