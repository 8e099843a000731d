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
    Trial FromStage() const { return {m_Folder.Path(), *ParseGameStage(GetParam())}; }
};

TEST_P(MonkeyTest, RandomPlayMeetsNoFaultAndNoDeadEnd) {
    EXPECT_TRUE(SurvivesMonkey(FromStage(), 500));
}

TEST_P(MonkeyTest, AKillLosesNothingThatWasSaved) {
    EXPECT_TRUE(SurvivesKills(FromStage(), 4));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::Values("new", "middle", "late"));

TEST_F(PlayTest, TheMonkeyTellsAnOpenSheetFromADeadEnd) {
    ArrangeGame(Game(), EGameStage::Middle);
    Monkey monkey(Game(), 1, nullptr);
    Game().TapWhenReady("BottomBar/Albums");
    EXPECT_TRUE(monkey.FindWayBack());

    Scene::Find<GameCameraMovement>()->SetEnabled(false);
    EXPECT_FALSE(monkey.FindWayBack());
}

} // namespace
} // namespace ff
