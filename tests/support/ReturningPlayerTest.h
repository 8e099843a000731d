// A player who comes back day after day, with a backend that the test can steer.
#pragma once

#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "shell/screens/ModalScreen.h"
#include "support/PlayTest.h"

namespace ff {

class ReturningPlayerTest : public PlayTest {
protected:
    /// Into the shop, past whatever greets the player.
    static Playtest& Enter(Playtest& game) {
        game.WaitForShop();
        CPlayerData::m_HasRatedGame = true;
        CPlayerData::m_SteamPromoIndex = 1;
        game.Wait(2);
        CloseScreens(game);
        return game;
    }

    static void CloseScreens(Playtest& game) {
        for (ModalScreen* screen : std::vector(ModalScreen::AllAwake()))
            if (screen->m_IsScreenOpen)
                screen->CloseScreen();
        game.Wait(0.5);
    }

    /// Scrolls to the control if need be, taps it, and waits for any answer.
    static void Press(Playtest& game, std::string_view path) {
        if (!game.CanTap(path))
            game.Scroll(path);
        game.TapWhenReady(path);
        game.Wait(1);
    }

    /// Makes one cloud function fail; an empty name, none.
    static void FailCalls(Playtest& game, std::string function) {
        using Backend = host::EmbeddedBackend;
        game.App().Backend().m_Backend.SetInterceptor([function](const std::string& request) {
            Backend::Treatment treatment;
            if (request == function)
                treatment.outcome = Backend::EOutcome::Failed;
            return treatment;
        });
    }
};

} // namespace ff
