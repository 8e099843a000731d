// The fixture of a play-through: the whole game on a fresh device, with a fixed seed and clock. Any fault fails it.
//
//     TEST_F(PlayTest, TheBarOpensTheRestockSheet) {
//         Playtest& game = OpenShop();
//         game.Tap("BottomBar/Restock");
//     }
#pragma once

#include "playtest/Playtest.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace ff {

class PlayTest : public testing::Test {
protected:
    PlayTest();
    void TearDown() override;

    /// The game of this process, launched with `m_Options` when it is first asked for.
    Playtest& Game();
    /// The same, once the loading screen has gone.
    Playtest& OpenShop();
    /// Each as soon as a finger can reach it, and with time for what it opens to settle.
    void Tap(std::initializer_list<std::string_view> paths);

    /// An earlier launch on the same device, in a process of its own, so it must come before `Game()`. Its failures
    /// fail the test. It ends as if killed, unless `play` quits. `m_Options.clock` then moves on to where it stopped.
    void Launch(const std::function<void(Playtest&)>& play);
    /// The same for a launch that has something to tell a later one.
    std::string LaunchAndAsk(const std::function<std::string(Playtest&)>& play);
    /// Time between two launches.
    void StayClosed(std::chrono::seconds time) { *m_Options.clock += time; }

    // ---- With a server of the test's own, which answers in real time

    /// Runs the game at about the pace of the clock on the wall until `condition`, or fails: the server answers, and
    /// lets a device's hold of the shop lapse, in real time.
    static bool PlayUntil(Playtest& game, const std::function<bool()>& condition);
    /// Waits for another device's process, which has no frames of this one's to wait by.
    static bool Until(const std::function<bool()>& condition);
    /// Once the shop plays on the account's copy, and everything asked has been sent.
    static bool Settles(Playtest& game);
    /// The same, and once the game holds no grant: each has been handed out or dropped, saved, and heard of by the
    /// backend.
    static bool SettlesItsGrants(Playtest& game);

    TempFolder m_Folder;
    LaunchOptions m_Options;
    /// Unless this is set, every launch of the game's own scene is past the tutorial.
    bool m_PlaysTutorial = false;

private:
    std::unique_ptr<Playtest> m_Game;
};

} // namespace ff
