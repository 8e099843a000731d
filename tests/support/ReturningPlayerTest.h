// A player who comes back day after day, with a backend that the test can steer.
#pragma once

#include "core/state/CPlayerData.h"
#include "playtest/ArrangedGame.h"
#include "support/PlayTest.h"
#include "support/SteeredBackend.h"

namespace ff {

class ReturningPlayerTest : public PlayTest {
protected:
    /// Scrolls to the control if need be, taps it, and waits for any answer.
    static void Press(Playtest& game, std::string_view path) {
        if (!game.CanTap(path))
            game.Scroll(path);
        game.TapWhenReady(path);
        game.Wait(1);
    }
};

} // namespace ff
