/*
 * Builds walking paths by joining legs between the street, the door, the inside of the shop and a
 * goal. `FindWayPointStartEnd` finds a leg by stepping backwards from its end, with `BestStep`
 * picking the neighbour closest to its start, and then reverses the steps. A found leg includes
 * its start but its end only on request, so that joined legs needn't name a waypoint twice.
 * Budgets end a search that runs in circles, which can happen because it remembers only its last
 * waypoint.
 */
#include "shopfloor/waypoints/WaypointEditor.h"

#include <algorithm>
#include <initializer_list>

#include "core/numbers/Chance.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace ff {
namespace {

// Budgets, in steps.
constexpr int kStreetBudget = 50;
constexpr int kPlayerStreetBudget = 100;
constexpr int kShopBudget = 200;
constexpr int kLongShopBudget = 400;

/// Makes customers browse on their way in.
constexpr float kBrowsingBias = 0.2f;
constexpr int kDestinationPercent = 30;
constexpr float kWorstScore = 1000000;

// What stays fixed during one leg. As the search runs backwards, `goal` is the leg's start.
struct Search {
    const Waypoint* goal;
    const Waypoint* ignored;
    float bias;
    bool isForPlayTable;
};

/// The connection of `current` to step on; none if no connection will do.
Waypoint* BestStep(const Search& search, const Waypoint& current, const Waypoint* previous) {
    Waypoint* best = nullptr;
    float bestScore = kWorstScore;
    for (Waypoint* next : current.m_ConnectedWaypointList) {
        // A bias of 0.2 can swap neighbours at 5 and 5.3, as they may score 5.2 and 5.1, but not
        // ones more than 0.4 apart.
        const float score =
            Distance(next->Position(), search.goal->Position()) + Random::Range(-search.bias, search.bias);
        // Chairs are skipped even if one is the goal: arrival is noticed from its neighbour,
        // before a step is chosen.
        if (next == previous || next == search.ignored || next->m_IsChairWaypoint)
            continue;
        const WaypointList& allowed = next->m_ManualDestinationWaypointAllowList;
        // A restricted waypoint that qualifies wins whatever its score; a plain one must beat the
        // best score so far.
        const bool isChosen = next->IsRestricted() ? search.isForPlayTable &&
                                                         (allowed.Contains(search.goal) || allowed.Contains(&current))
                                                   : score < bestScore;
        if (isChosen) {
            best = next;
            bestScore = score;
        }
    }
    return best;
}

/// Empty unless every leg was found.
WaypointList Join(std::initializer_list<WaypointList> legs) {
    WaypointList path;
    for (const WaypointList& leg : legs) {
        // A missing leg would leave a gap in the route, so the whole path is dropped.
        if (leg.empty())
            return {};
        path.insert(path.end(), leg.begin(), leg.end());
    }
    return path;
}

} // namespace

WaypointList WaypointEditor::FindWayPointStartEnd(Waypoint* startPoint, Waypoint* destination, int maxEvaluateCount,
                                                  bool addDestinationToPathList, const Waypoint* ignoreWaypoint,
                                                  float randomizePathBias, bool goingToPlayTable) const {
    const Search search{startPoint, ignoreWaypoint, randomizePathBias, goingToPlayTable};
    WaypointList steps;
    if (addDestinationToPathList)
        steps.push_back(destination);

    const Waypoint* current = destination;
    const Waypoint* previous = nullptr;
    bool hasArrived = false;
    for (int turn = 0; current && startPoint && turn < maxEvaluateCount; ++turn) {
        const WaypointList& connections = current->m_ConnectedWaypointList;
        hasArrived = connections.Contains(startPoint);
        if (hasArrived || connections.empty())
            break;
        Waypoint* next = BestStep(search, *current, previous);
        if (!next && goingToPlayTable)
            continue;
        // At a dead end the first connection is the way back out.
        steps.push_back(next ? next : connections.front().Get());
        // Keeps `BestStep` from turning straight back, also into a dead end just left.
        previous = current;
        current = steps.back();
    }
    if (!hasArrived && !goingToPlayTable) {
        Log::Info("Cant find destination path");
        return {};
    }
    // Steps D, C, B plus the start A become A, B, C, D.
    steps.push_back(startPoint);
    std::reverse(steps.begin(), steps.end());
    return steps;
}

WaypointList WaypointEditor::FindCustomerWalkingPath() {
    Waypoint* from = Random::Pick(m_StartEndPointList);
    Waypoint* to = Random::Pick(m_StartEndPointList);
    m_CurrentChosenDestination = ChooseDestination();

    WaypointList path = FindVisit(from, to, kShopBudget);
    if (!path.empty())
        return path;
    // The second try has twice the shop budget and draws new browsing noise, but keeps the street
    // points and the shelf.
    Log::Info("B null customer path");
    path = FindVisit(from, to, kLongShopBudget);
    if (!path.empty())
        return path;
    Log::Warning("A null customer path startPoint : {} destination: {}", from->Object().Name(),
                 m_CurrentChosenDestination ? m_CurrentChosenDestination->Object().Name() : "");
    // Without a shelf, the customer comes to the door and goes away again. This can still be
    // empty.
    return Join({FindWayToDoor(from, kStreetBudget, false), FindWayToStreet(to, kStreetBudget)});
}

WaypointList WaypointEditor::FindWalkPathToCounter(bool isExit, bool useList, Waypoint* overrideDestination) {
    Waypoint* street = Random::Pick(m_StartEndPointList);
    Waypoint* counter = overrideDestination;
    if (!counter)
        counter = useList ? Random::Pick(m_ShopCounterPointList) : m_ShopCounterPoint;

    if (isExit)
        return Join({FindWayPointStartEnd(counter, m_ShopEnterPoint, kShopBudget, true, m_ShopExitPoint, 0, false),
                     FindWayToStreet(street, kStreetBudget)});
    // The first leg leaves out the door because the second starts with it.
    return Join({FindWayToDoor(street, kStreetBudget, false),
                 FindWayPointStartEnd(m_ShopExitPoint, counter, kShopBudget, true, m_ShopExitPoint, 0, false)});
}

WaypointList WaypointEditor::FindWalkPathToPlayTableChair(bool isExit, Waypoint* chairWaypoint, bool spawnAtChair) {
    Waypoint* street = Random::Pick(m_StartEndPointList);
    const auto fromChair = [&](const Waypoint* ignored) {
        return FindWayPointStartEnd(chairWaypoint, m_ShopEnterPoint, kLongShopBudget, true, ignored, 0, true);
    };
    if (isExit)
        return Join({fromChair(m_ShopExitPoint), FindWayToStreet(street, kPlayerStreetBudget)});
    if (spawnAtChair) {
        if (chairWaypoint->m_ConnectedWaypointList.empty()) {
            Log::Warning("No waypoint leads to the chair {}", chairWaypoint->Object().Path());
            return {};
        }
        return {chairWaypoint->m_ConnectedWaypointList.front(), chairWaypoint};
    }
    const WaypointList toDoor = FindWayToDoor(street, kPlayerStreetBudget, true);
    WaypointList toChair = fromChair(m_ShopEnterPoint);
    std::reverse(toChair.begin(), toChair.end());
    return Join({toDoor, toChair});
}

/// Favours the end of the list, which is where the newest room's shelves are.
Waypoint* WaypointEditor::ChooseDestination() const {
    Waypoint* last = nullptr;
    Waypoint* lucky = nullptr;
    for (Waypoint* waypoint : m_WaypointList) {
        if (!waypoint->m_OverlappedWithAreaOfInterest || waypoint->IsRestricted() || waypoint->m_IsChairWaypoint)
            continue;
        last = waypoint;
        if (RollPercent(kDestinationPercent))
            lucky = waypoint;
    }
    // The last waypoint to win its roll is taken, else the last that qualifies: of three, the
    // chances are 14.7, 21 and 64.3 percent. If none qualifies, this is null and `FindVisit` comes
    // back empty.
    return lucky ? lucky : last;
}

WaypointList WaypointEditor::FindVisit(Waypoint* from, Waypoint* to, int shopBudget) const {
    Waypoint* door = m_ShopExitPoint;
    Waypoint* shelf = m_CurrentChosenDestination;
    // The leg to the shelf omits the shelf, since the next leg starts there. Only that leg has a
    // bias, so customers browse on the way in and leave directly.
    return Join({FindWayToDoor(from, kStreetBudget, false),
                 FindWayPointStartEnd(door, shelf, shopBudget, false, door, kBrowsingBias, false),
                 FindWayPointStartEnd(shelf, m_ShopEnterPoint, shopBudget, true, door, 0, false),
                 FindWayToStreet(to, kStreetBudget)});
}

// Ignoring the enter point keeps the search, which starts at the door, from stepping into the
// shop.
WaypointList WaypointEditor::FindWayToDoor(Waypoint* street, int budget, bool addDoor) const {
    return FindWayPointStartEnd(street, m_ShopExitPoint, budget, addDoor, m_ShopEnterPoint, 0, false);
}

WaypointList WaypointEditor::FindWayToStreet(Waypoint* street, int budget) const {
    return FindWayPointStartEnd(m_ShopExitPoint, street, budget, true, nullptr, 0, false);
}

} // namespace ff
