/*
 * Builds small maps of waypoints from rows of text, lets the editor connect them and compares the
 * paths it finds as strings of letters. Hiding a waypoint, adding an area or changing the overlap
 * flag shows only after RefreshAllWaypointData. Chair marks and allow lists take effect on the
 * next search without it.
 */
#include "shopfloor/waypoints/WaypointEditor.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

/// Waypoints of diameter 1 on a grid of whole numbers, each named by one letter.
class WaypointEditorTest : public testing::Test {
protected:
    // The editor is given the parents, and the waypoints sit one level lower, in the group below
    // each.
    WaypointEditorTest() {
        m_Editor.m_WaypointListGrp = *m_Steps.Parent();
        m_Editor.m_AreaOfInterestListGrp = *m_Areas.Parent();
    }

    /// One text for each row; a blank is no waypoint.
    void Draw(const List<std::string>& rows) {
        for (int z = 0; z < rows.Count(); ++z)
            for (std::size_t x = 0; x < rows[z].size(); ++x)
                if (rows[z][x] != ' ')
                    Put(m_Steps, rows[z][x], Vec3(x, 0, z)).m_IsAreaOfInterest = false;
        m_Editor.RefreshAllWaypointData();
    }

    static Waypoint& Put(SceneObject& group, char name, Vec3 position) {
        SceneObject& object = group.AddChild({name});
        object.SetLocalPosition(position);
        return object.Add<Waypoint>();
    }

    /// The street is at s, the door at X, the entrance at E and the counter at k.
    void DrawShop(const std::string& row) {
        Draw({row});
        m_Editor.m_StartEndPointList = {At('s')};
        m_Editor.m_ShopExitPoint = At('X');
        m_Editor.m_ShopEnterPoint = At('E');
        m_Editor.m_ShopCounterPoint = At('k');
        // The area lies one unit in front of the counter, just touching it. The neighbour in the
        // row is about 1.41 away and stays clear, so k is the only place of interest. Draw has
        // already refreshed by now, hence the second refresh.
        Put(m_Areas, 'A', At('k')->Position() + kForward);
        m_Editor.RefreshAllWaypointData();
    }

    Waypoint* At(char name) const { return m_Steps.Find(std::string{name})->Get<Waypoint>(); }

    static std::string Names(const WaypointList& path) {
        std::string names;
        for (const Waypoint* waypoint : path)
            names += waypoint->Object().Name();
        return names;
    }

    std::string Leg(char from, char to, int budget = 20, bool toPlayTable = false) const {
        return Names(m_Editor.FindWayPointStartEnd(At(from), At(to), budget, true, nullptr, 0, toPlayTable));
    }

    // Members are built in this order, so the engine exists before the scene objects are created.
    Engine m_Engine;
    SceneObject& m_Steps = Scene::Create("Steps").AddChild("Group");
    SceneObject& m_Areas = Scene::Create("Areas").AddChild("Group");
    WaypointEditor& m_Editor = Scene::Create("Editor").Add<WaypointEditor>();
};

TEST_F(WaypointEditorTest, ConnectsCirclesThatJustTouchAndLeavesOutHiddenOnes) {
    Draw({"abc", "de"});
    // Side neighbours are 1 apart and touch; d is diagonal to b, about 1.41 away, and is not
    // connected.
    EXPECT_EQ(Names(At('b')->m_ConnectedWaypointList), "ace");
    At('c')->Object().SetActive(false);
    m_Editor.RefreshAllWaypointData();
    EXPECT_EQ(Names(At('b')->m_ConnectedWaypointList), "ae");
}

TEST_F(WaypointEditorTest, AWaypointRecordsOnlyTheFirstAreaItOverlaps) {
    // Both areas overlap a, and B even lies right on it, but A comes first in the group and is the
    // one recorded. Waypoint b would overlap too without its flag, and c is 1.5 from the nearer
    // area.
    Put(m_Areas, 'A', {0.5f, 0, 0}).m_ShelfType = EShelfType::ShelfFrontB;
    Put(m_Areas, 'B', {0, 0, 0}).m_ShelfType = EShelfType::ShelfFrontC;
    Draw({"abc"});
    At('b')->m_ForceNoInterestAreaOverlap = true;
    m_Editor.RefreshAllWaypointData();
    EXPECT_EQ(At('a')->m_OverlappedShelfTypeList, List<EShelfType>{EShelfType::ShelfFrontB});
    EXPECT_FALSE(At('b')->m_OverlappedWithAreaOfInterest);
    EXPECT_FALSE(At('c')->m_OverlappedWithAreaOfInterest);
}

TEST_F(WaypointEditorTest, ALegNeedsOneTurnMoreThanItHasSteps) {
    Draw({"abcd"});
    // The budget has to reach the number of steps: 3 for a to d, and at least 1 for a to b. A
    // plain leg that runs short comes back empty, not cut off.
    EXPECT_EQ(Leg('a', 'd', 3), "abcd");
    EXPECT_EQ(Leg('a', 'd', 2), "");
    EXPECT_EQ(Leg('a', 'd', 1, true), "acd") << "a play-table leg is as much as was found";
    EXPECT_EQ(Leg('a', 'b', 0), "");
}

TEST_F(WaypointEditorTest, StepsRoundChairsAndRestrictedWaypoints) {
    Draw({"abc", "def"});
    // Three ways to f are equally long, and the one through e is taken, so blocking e visibly
    // changes the result.
    EXPECT_EQ(Leg('a', 'f'), "abef");
    At('e')->m_IsChairWaypoint = true;
    EXPECT_EQ(Leg('a', 'f'), "abcf");

    At('e')->m_IsChairWaypoint = false;
    // The list admits e only for walks to a, so a walk to f goes round it. A play-table leg passes
    // through all the same.
    At('e')->m_ManualDestinationWaypointAllowList = {At('a')};
    EXPECT_EQ(Leg('a', 'f'), "abcf");
    EXPECT_EQ(Leg('a', 'f', 20, true), "abef");
}

TEST_F(WaypointEditorTest, JoinsLegsWithoutRepeatingAWaypoint) {
    DrawShop("stXEmnk");
    // The legs meet at the door, the entrance and the counter, and each meeting point is written
    // once: in by stXEmnk, back by nmEXts.
    EXPECT_EQ(Names(m_Editor.FindCustomerWalkingPath()), "stXEmnknmEXts");
    EXPECT_EQ(m_Editor.m_CurrentChosenDestination.Get(), At('k'));
    EXPECT_EQ(Names(m_Editor.FindWalkPathToCounter(false, false, nullptr)), "stXEmnk");
    EXPECT_EQ(Names(m_Editor.FindWalkPathToCounter(true, true, At('n'))), "nmEXts");
    EXPECT_EQ(Names(m_Editor.FindWalkPathToPlayTableChair(false, At('k'), false)), "stXEmnk");
    // With the last argument true the walk in starts at n, beside the counter, instead of at the
    // street.
    EXPECT_EQ(Names(m_Editor.FindWalkPathToPlayTableChair(false, At('k'), true)), "nk");
    EXPECT_EQ(Names(m_Editor.FindWalkPathToPlayTableChair(true, At('k'), true)), "knmEXts");
}

TEST_F(WaypointEditorTest, TurnsBackAtTheDoorWhenTheShelfIsCutOffAndSendsNobodyWhenTheDoorIs) {
    // The gap puts k two units from E, so the two are not connected. A customer then walks to the
    // door and back, while the searches for the counter and the chair give an empty path.
    DrawShop("stXE k");
    EXPECT_EQ(Names(m_Editor.FindCustomerWalkingPath()), "stXts");
    EXPECT_EQ(Names(m_Editor.FindWalkPathToCounter(false, false, nullptr)), "");
    EXPECT_EQ(Names(m_Editor.FindWalkPathToPlayTableChair(false, At('k'), true)), "");

    // Without t the street no longer reaches the door, so there is not even a walk to turn back
    // from.
    At('t')->Object().SetActive(false);
    m_Editor.RefreshAllWaypointData();
    EXPECT_EQ(Names(m_Editor.FindCustomerWalkingPath()), "");
}

} // namespace
} // namespace ff
