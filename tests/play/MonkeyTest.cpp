// A short stretch of what `make monkey` does at length.

#include "monkey/Monkey.h"
#include "monkey/Trials.h"
#include "platform/scene/Scene.h"
#include "shell/camera/GameCameraMovement.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

class MonkeyTest : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    // The parsed stage is dereferenced without a check, so each name in the suite's list of values
    // must be one that ParseGameStage knows.
    Trial FromStage() const { return {m_Folder.Path(), *ParseGameStage(GetParam())}; }
};

// A failed trial keeps its folder, which the replay hint names.
TEST_P(MonkeyTest, RandomPlayMeetsNoFaultAndNoDeadEnd) {
    if (!SurvivesMonkey(FromStage(), 500)) {
        m_Folder.Keep();
        ADD_FAILURE();
    }
}

TEST_P(MonkeyTest, AKillLosesNothingThatWasSaved) {
    if (!SurvivesKills(FromStage(), 4)) {
        m_Folder.Keep();
        ADD_FAILURE();
    }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values("new", "middle", "late"));

// With equal second numbers, one lower value among the other three is enough to be behind: {4, 0,
// 120, 4} trails {5, 0, 100, 3} on its first number alone. The second number outweighs the later
// ones, so {6, 1, 10, 0} is not behind, while {6, 0, 500, 9} is behind {5, 1, 10, 0}.
TEST(MonkeyProgress, IsCountedWithinOneRunFromReborn) {
    const struct {
        Progress live;
        Progress saved;
        bool isBehind;
    } cases[]{
        {{5, 0, 100, 3}, {5, 0, 100, 3}, false}, {{6, 0, 120, 4}, {5, 0, 100, 3}, false},
        {{4, 0, 120, 4}, {5, 0, 100, 3}, true},  {{6, 0, 90, 4}, {5, 0, 100, 3}, true},
        {{6, 0, 120, 2}, {5, 0, 100, 3}, true},  {{6, 1, 10, 0}, {5, 0, 100, 3}, false},
        {{6, 0, 500, 9}, {5, 1, 10, 0}, true},
    };
    for (const auto& [live, saved, isBehind] : cases)
        EXPECT_EQ(IsBehind(live, saved), isBehind) << live.saves << " " << live.reborns << " " << live.seconds;
}

TEST_F(PlayTest, TheMonkeyTellsAnOpenSheetFromADeadEnd) {
    ArrangeGame(Game(), EGameStage::Middle);
    Monkey monkey(Game(), 1, nullptr);
    Game().TapWhenReady("BottomBar/Albums");
    EXPECT_TRUE(monkey.FindWayBack());

    // With the camera's movement disabled the search has to fail, which shows that the first
    // answer wasn't simply true in any state.
    Scene::Find<GameCameraMovement>()->SetEnabled(false);
    EXPECT_FALSE(monkey.FindWayBack());
}

} // namespace
} // namespace ff
