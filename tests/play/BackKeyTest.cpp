/*
 * Opens panels along each road, noting the reachable controls before every tap, then presses back
 * and expects those notes in reverse order. All roads run in one late game, so each must leave the
 * screen as it found it for the next. A drag at the end of each road shows whether the camera is
 * free again.
 */
#include "platform/ui/Button.h"
#include "playtest/ArrangedGame.h"
#include "scene/floor/ShopFloor.h"
#include "scene/kit/Stage.h"
#include "shell/camera/GameCameraMovement.h"
#include "support/PlayTest.h"

#include <ranges>

namespace ff {
namespace {

/// This sheet takes the place of the one that it is opened from.
const std::string kDestinyPowers = "Frame/DestinyPowers";

/// Taps that each open one more panel.
const std::vector<std::vector<std::string>> kRoads{
    {"BottomBar/Restock"},
    {"BottomBar/Upgrades"},
    {"BottomBar/Upgrades", kDestinyPowers},
    {"BottomBar/Shop"},
    {"BottomBar/Quests"},
    {"BottomBar/Albums", "Frame/Sort"},
    {"BottomBar/Albums", "Page/Slot0"},
    {"Features/Packs"},
    {"Hud/Warehouse"},
    {"Features/GhostPacks", "Body/GhostCards"},
    {"Features/Reports"},
    {"Features/Leaderboard", "Top/Points"},
    {"Features/Leaderboard", "Top/Rewards"},
    {"Features/MagicCircle", "Screen/Info"},
    {"Features/MagicCircle", "Ready/Reborn"},
    {"Bar/Settings", "Buttons/Language"},
    {"Bar/Settings", "Buttons/GameServices"},
    {"Bar/Settings", "Buttons/DeleteAccount"},
    {"Bar/Settings", "Buttons/Newsletter"},
    {"Bar/Settings", "Buttons/Report"},
    {"Shop/Furniture/CounterFront"},
    {"Shop/Furniture/Room4TableA"},
    {"Shop/Stands"},
    {"Shop/Pedestals/Pedestal0"},
};

class BackKey : public PlayTest {
protected:
    /// What a finger can reach on sheets and prompts.
    std::vector<std::string> PanelControls() {
        // The shop, the floor and the Hud are left out, as their controls aren't part of a panel.
        // The lists are compared whole, so the same controls must also come back in the same
        // order.
        std::vector<std::string> paths;
        for (const auto& control : Game().Ui().controls)
            if (!control.path.starts_with("Shop/") && !control.path.starts_with("Floor/") &&
                !control.path.starts_with("Hud/"))
                paths.push_back(control.path);
        return paths;
    }

    void Open(const std::string& path) {
        // A piece of furniture may be anywhere, in view or not.
        if (path.starts_with("Shop/"))
            Game().Find(path).Get<Button>()->m_OnClick.Raise();
        else
            Game().Tap(path);
        Game().Wait(0.8);
    }

    // Compares the camera after the first drag with the camera after the second. If an edge stops
    // the first, the second still moves it; if the camera stood at the other edge, the first drag
    // makes room for the second.
    bool CameraFollowsADrag() {
        const GameCameraMovement& camera = *scene::Stage::Get<scene::ShopFloor>().m_View.m_Movement;
        // There and back, as the camera may stand at an edge.
        Game().Drag({200, 450}, {300, 450}, 0.1);
        const Vec2 there{camera.m_PosX, camera.m_PosY};
        Game().Drag({300, 450}, {200, 450}, 0.1);
        return there != Vec2(camera.m_PosX, camera.m_PosY);
    }
};

TEST_F(BackKey, ClosesTheInnermostPanelOfEveryScreenAndFreesTheCamera) {
    Playtest& game = Game();
    ArrangeGame(game, EGameStage::Late);
    for (const auto& road : kRoads) {
        SCOPED_TRACE(road.back());
        // One entry for each press of back that the road needs. Upgrades followed by the destiny
        // powers takes two taps but leaves one entry, since that sheet replaces the one before it;
        // Albums followed by Sort leaves two.
        std::vector<std::vector<std::string>> beneath;
        for (const std::string& path : road) {
            if (path != kDestinyPowers)
                beneath.push_back(PanelControls());
            Open(path);
            // The last entry exists because no road begins with the destiny powers. Without this
            // check, a tap that opened nothing would be blamed on the back key.
            ASSERT_NE(PanelControls(), beneath.back()) << path << " opens nothing";
        }
        for (const auto& expected : std::views::reverse(beneath)) {
            game.Back();
            game.Wait(0.4);
            // Stops at the first mismatch, since a panel left open would upset every road after
            // it.
            ASSERT_EQ(PanelControls(), expected);
        }
        EXPECT_TRUE(CameraFollowsADrag());
    }
}

} // namespace
} // namespace ff
