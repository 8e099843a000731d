// The path search is greedy, so these prove that the plan suits it.
#include <map>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/Renderers.h"
#include "scene/floor/ShopFloorFixture.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff::scene {
namespace {

// Readies the furnished floor for path checks. Each shelf is initialised here because the shelves'
// unlock state and the waypoint data are read straight after, and logging is limited to warnings
// since the tests make thousands of searches.
class FloorPlanTest : public ShopFloorFixture {
protected:
    FloorPlanTest() {
        Log::SetThreshold(ELogLevel::Warning);
        for (ShelfSelector* shelf : m_Floor->m_Shelves)
            shelf->Init();
    }

    /// Buys everything in a shuffled order within each room, and calls `check` in each new room and after each step.
    void AtEveryStage(const std::function<void()>& check) {
        // Rooms open in ascending order, and room 0 goes through the same steps as the others, so
        // on reaching a room all the furniture of the earlier ones has been bought.
        for (int room = 0; room <= ShelfSelector::kPlayRoom; ++room) {
            OpenRoom(room);
            // The waypoint data is refreshed only when a room opens. After a purchase, `check`
            // sees whatever OnShelfUnlocked left behind, so a purchase that fails to update the
            // paths shows up here.
            m_Editor.RefreshAllWaypointData();
            check();
            List<ShelfSelector*> locked;
            for (ShelfSelector* shelf : m_Floor->m_Shelves)
                if (shelf->m_RoomIndex == room && !shelf->m_IsShelfUnlocked)
                    locked.push_back(shelf);
            // A fatal assertion inside `check` leaves only that callback, so HasFailure is what
            // stops the buying after the first broken stage.
            while (!locked.empty() && !HasFailure()) {
                ShelfSelector* next = Random::Pick(locked);
                SCOPED_TRACE("after buying " + next->Object().Name());
                std::erase(locked, next);
                next->OnShelfUnlocked();
                check();
            }
        }
    }

    // Links are followed in walking direction: for A, B, C, B must be in A's list and C in B's. An
    // empty path or a lone point counts as broken, which also lets callers use front() and back()
    // afterwards.
    static bool IsUnbroken(const WaypointList& path) {
        for (int i = 1; i < path.Count(); ++i)
            if (!path[i - 1]->m_ConnectedWaypointList.Contains(path[i].Get()))
                return false;
        return path.Count() >= 2;
    }

    bool IsStreet(const Waypoint* waypoint) const { return m_Editor.m_StartEndPointList.Contains(waypoint); }

    // The way in runs from street to goal and the way out from goal to street. The fatal check
    // comes first because the ends of an empty path can't be read.
    void ExpectWayInAndOut(const WaypointList& in, const WaypointList& out, const Waypoint* goal) const {
        ASSERT_TRUE(IsUnbroken(in) && IsUnbroken(out)) << goal->Object().Name();
        EXPECT_TRUE(IsStreet(in.front()) && in.back().Get() == goal);
        EXPECT_TRUE(IsStreet(out.back()) && out.front().Get() == goal);
    }

    // Bound after the base class has built the floor, so m_Floor is already set.
    WaypointEditor& m_Editor = *m_Floor->m_Waypoints;
};

/// Each seed buys the furniture in another order, and draws other paths.
class FloorPathsTest : public FloorPlanTest, public testing::WithParamInterface<int> {
protected:
    // Seeding follows the building of the floor, so the purchases and searches in the test body
    // start from the same random state on each run of a seed.
    FloorPathsTest() { Random::Seed(static_cast<std::uint64_t>(GetParam())); }
};
// The range leaves out its end, so the seeds are 1 to 16.
INSTANTIATE_TEST_SUITE_P(Seeds, FloorPathsTest, testing::Range(1, 17));

TEST_P(FloorPathsTest, CustomersReachTheirShelfAndEveryUnlockedShelfGetsVisitors) {
    constexpr int kCustomers = 300;
    constexpr int kFewestVisits = 5;
    AtEveryStage([&] {
        std::map<EShelfType, int> visits;
        for (int customer = 0; customer < kCustomers; ++customer) {
            const WaypointList path = m_Editor.FindCustomerWalkingPath();
            ASSERT_TRUE(IsUnbroken(path));
            ASSERT_TRUE(IsStreet(path.front()) && IsStreet(path.back()));
            // The chosen destination is read after the search, while it still belongs to this
            // customer.
            ASSERT_TRUE(path.Contains(m_Editor.m_CurrentChosenDestination.Get()));
            // Counts a customer once per shelf type. The exchange returns the old flag, so three
            // steps beside one type add 1, 0 and 0.
            std::map<EShelfType, bool> passed;
            for (const Waypoint* step : path)
                for (const EShelfType type : step->m_OverlappedShelfTypeList)
                    visits[type] += !std::exchange(passed[type], true);
        }
        // A type that nobody passed reads as 0 from the map. That fails an unlocked shelf, and is
        // exactly what locked shelves and play tables must have.
        for (const ShelfSelector* shelf : m_Floor->m_Shelves)
            if (shelf->m_IsShelfUnlocked && !shelf->m_IsPlayTable)
                EXPECT_GE(visits[shelf->m_ShelfType], kFewestVisits) << shelf->Object().Name();
            else
                EXPECT_EQ(visits[shelf->m_ShelfType], 0) << shelf->Object().Name();
        EXPECT_GE(visits[EShelfType::None], kFewestVisits) << "the sale stands";
    });
}

TEST_P(FloorPathsTest, VisitorsReachTheCounterAndPlayersTheirChairs) {
    WaypointList spots = m_Editor.m_ShopCounterPointList;
    spots.push_back(m_Editor.m_ShopCounterPoint);
    AtEveryStage([&] {
        for (int round = 0; round < 8; ++round) {
            for (Waypoint* spot : spots) {
                // The first argument picks the direction: false for the way in, true for the way
                // out. Searches draw at random, hence the eight rounds for each spot.
                ExpectWayInAndOut(m_Editor.FindWalkPathToCounter(false, true, spot),
                                  m_Editor.FindWalkPathToCounter(true, true, spot), spot);
                // The whole list is compared, so a second shelf type at a counter spot fails as
                // surely as a missing CounterFront.
                EXPECT_EQ(spot->m_OverlappedShelfTypeList, List<EShelfType>{EShelfType::CounterFront});
            }
            for (const ShelfSelector* table : m_Floor->m_Shelves)
                if (table->m_IsPlayTable && table->m_IsShelfUnlocked)
                    for (Waypoint* chair : {table->m_FrontChairWaypoint, table->m_BackChairWaypoint})
                        ExpectWayInAndOut(m_Editor.FindWalkPathToPlayTableChair(false, chair, false),
                                          m_Editor.FindWalkPathToPlayTableChair(true, chair, false), chair);
        }
    });
}

// Projects the point onto the edge's line: for (1, 1) and an edge from (0, 0) to (2, 0) the share
// is 2 / 4, the nearest point (1, 0) and the distance 1. A vertical edge shrinks to a point on the
// ground plan, and using `a` then avoids a division by zero.
float DistanceToEdge(Vec2 point, Vec2 a, Vec2 b) {
    const float squaredLength = glm::dot(b - a, b - a);
    return Distance(point, squaredLength > 0 ? Lerp(a, b, glm::dot(point - a, b - a) / squaredLength) : a);
}

/// The ground plan of the edges of every triangle between knee and head height.
List<std::pair<Vec2, Vec2>> Obstacles(const MeshRenderer& renderer) {
    constexpr float kKnee = 0.012f, kHead = 0.16f;
    List<std::pair<Vec2, Vec2>> edges;
    const auto& vertices = renderer.m_Mesh.Data().vertices;
    // Vertices are read in threes, one triangle each, so their count must be a multiple of three.
    // The remainder joins the last corner back to the first.
    for (std::size_t first = 0; first < vertices.size(); first += 3)
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 a = TransformPoint(renderer.Object().ToWorld(), vertices[first + corner].position);
            const Vec3 b = TransformPoint(renderer.Object().ToWorld(), vertices[first + (corner + 1) % 3].position);
            // Keeps an edge whose height span meets the band: one from 0 to 0.3 crosses it and
            // stays, one flat on the floor at 0 or wholly above 0.16 goes.
            if (std::max(a.y, b.y) > kKnee && std::min(a.y, b.y) < kHead)
                edges.emplace_back(Vec2(a.x, a.z), Vec2(b.x, b.z));
        }
    return edges;
}

TEST_F(FloorPlanTest, NoLaneComesNearFurnitureOrWalls) {
    // A walker strays up to 0.035 from the lane, and has a body.
    constexpr float kClearance = 0.065f;
    OpenRoom(ShelfSelector::kPlayRoom);
    m_Editor.RefreshAllWaypointData();

    // Chairs are sat on, and the street's ends are indoors at the neighbours'.
    const auto isInTheOpen = [&](const Waypoint* step) {
        // Both ends of a link must pass this, so a link into a chair or to a point within 0.15 of
        // a street end is not measured at all.
        return !step->m_IsChairWaypoint && std::ranges::none_of(m_Editor.m_StartEndPointList, [&](const Waypoint* end) {
            return Distance(end->Position(), step->Position()) < 0.15f;
        });
    };
    // Samples each link from its start to its middle. A link listed at both ends gets its other
    // half from the opposite direction.
    List<std::pair<Vec2, const Waypoint*>> trodden;
    for (const Waypoint* step : m_Editor.m_WaypointList)
        for (const Waypoint* next : step->m_ConnectedWaypointList)
            if (isInTheOpen(step) && isInTheOpen(next))
                for (const float share : {0.f, 0.25f, 0.5f}) {
                    const Vec3 point = Lerp(step->Position(), next->Position(), share);
                    trodden.emplace_back(Vec2(point.x, point.z), step);
                }

    // Hidden models count too: furniture is in the way whether it is bought or not.
    for (const MeshRenderer* renderer : m_Floor->Object().GetAllBelow<MeshRenderer>()) {
        const std::string path = renderer->Object().Path();
        if (path.find("/Crates") != path.npos || path.find("/Lock/") != path.npos)
            continue;
        const auto edges = Obstacles(*renderer);
        // The box starts inside out, so the first edge sets it and a model without edges contains
        // no point. Widened by the clearance, it cheaply rules out points too far away before each
        // edge is measured.
        Rect bounds{Vec2(1000), Vec2(-1000)};
        for (const auto& [a, b] : edges)
            bounds = {glm::min(bounds.min, glm::min(a, b) - kClearance),
                      glm::max(bounds.max, glm::max(a, b) + kClearance)};
        for (const auto& [point, step] : trodden) {
            if (!bounds.Contains(point))
                continue;
            const auto isNear = [at = point](const auto& edge) {
                return DistanceToEdge(at, edge.first, edge.second) < kClearance;
            };
            // The message gives the local position of the waypoint where the link starts, not the
            // sampled world point, so look along its links for the spot.
            const Vec3 place = step->Object().LocalPosition();
            EXPECT_TRUE(std::ranges::none_of(edges, isNear))
                << path << " is in the way near " << place.x << ", " << place.z;
        }
    }
}

// Pieces of one room may stand in any order among themselves: rooms 0, 0, 1 pass and 0, 1, 0
// fails. Each child of the group must carry a ShelfSelector, as it is read unchecked.
TEST_F(FloorPlanTest, FurnitureIsInRoomOrderSoThatSteppingSkipsClosedRooms) {
    EXPECT_TRUE(std::ranges::is_sorted(m_Floor->m_FurnitureGroup->Children(), {}, [](const SceneObject* piece) {
        return piece->Get<ShelfSelector>()->m_RoomIndex;
    }));
}

} // namespace
} // namespace ff::scene
