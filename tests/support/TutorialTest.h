// A new player, who does nothing but tap where the marker is.
#pragma once

#include "core/state/CPlayerData.h"
#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Canvas.h"
#include "support/PlayTest.h"

namespace ff {

class TutorialTest : public PlayTest {
protected:
    static constexpr const char* kShopName = "Dragon Den";

    TutorialTest() { m_PlaysTutorial = true; }

    static bool IsFinished() { return CPlayerData::m_HasFinishedTutorial; }
    /// The name of the step that is showing, such as "Trading/Steps/Sell".
    static std::string Step() {
        const TutorialSubGroup* step = TutorialSubGroup::Showing();
        return step ? step->Object().Path().substr(std::size("Tutorial")) : "";
    }
    static auto Reached(std::string_view name) {
        return [name] { return Step().ends_with(name); };
    }

    /// One tap, if one is wanted, and a moment to see what it does.
    static void FollowHint(Playtest& game) {
        if (Keyboard::IsVisible())
            game.Type(kShopName);
        else if (const std::optional<Vec2> hint = game.Hint())
            game.Tap(*hint);
        game.Wait(0.3);
    }

    [[nodiscard]] static testing::AssertionResult FollowUntil(Playtest& game, const std::function<bool()>& isThere,
                                                              const std::function<void(Playtest&)>& act = FollowHint) {
        constexpr double kSixMinutes = 360;
        for (const double start = Time::Now(); !isThere(); act(game))
            if (Time::Now() - start > kSixMinutes)
                return testing::AssertionFailure() << "stuck at " << Step();
        return testing::AssertionSuccess();
    }
};

} // namespace ff
