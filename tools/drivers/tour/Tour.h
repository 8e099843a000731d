// A walk through every screen of the real game, which stops wherever there is something to look at.
//
// It is cut into legs, which each start from a new game. Where the game doesn't answer as the tour expects, it throws a
// `PlaytestError`.
#pragma once

#include "playtest/ArrangedGame.h"
#include "playtest/Playtest.h"

#include <functional>
#include <vector>

namespace ff {

class Tour {
public:
    using Onlooker = std::function<void(const std::string& stop)>;

    Tour(Playtest& game, Onlooker onlooker) : m_Game(game), m_Onlooker(std::move(onlooker)) {}

    Playtest& Game() { return m_Game; }
    /// Opens a shop of that age, past the tutorial and whatever greets the player.
    void Begin(EGameStage stage);
    /// Loads the scene afresh, to show a player state that was set by hand.
    void Restart();
    /// Waits for the shop, and closes whatever greets the player.
    void Enter();
    /// Lets things settle, and calls the onlooker.
    void Stop(const std::string& name, double settleSeconds = 0.6);

    /// Scrolls to a control where that is needed.
    void Tap(std::initializer_list<std::string_view> paths);
    /// Where no screen has a button.
    void TapAside();
    void Await(std::string_view path, double seconds = 30);
    /// Drags the camera until the room is in the middle.
    void LookAtRoom(int room);
    /// Lets in so many customers, and gives them time to spread out.
    void DrawCrowd(int customers, int seconds);

    /// The back key must close `panel`, and leave `beneath` open.
    void BackTo(std::string_view beneath, std::string_view panel);
    /// The back key must close `panel`, and leave a shop whose camera can be dragged.
    void BackToShop(std::string_view panel);

private:
    void RequireClosedByBackKey(std::string_view panel);

    Playtest& m_Game;
    Onlooker m_Onlooker;
};

struct TourLeg {
    struct Launch {
        void (*walk)(Tour&);
        /// The month and the day decide which special event is on.
        const char* clock = "2027-03-02T09:00:00Z";
    };

    std::string name;
    /// One after the other on the same device, which is new at first.
    std::vector<Launch> launches;
};

const std::vector<TourLeg>& TourLegs();

/// Each launch gets a process of its own, in which `look` is called at every stop, and at a last one named "stuck" if
/// the tour can't go on. Returns whether the leg came to its end, without a fault and with `look` content throughout.
/// `prepare` sees each launch before its first frame.
bool WalkLeg(const TourLeg& leg, LaunchOptions options,
             const std::function<bool(Playtest& game, const std::string& stop)>& look,
             const std::function<void(Playtest& game)>& prepare = {});

} // namespace ff
