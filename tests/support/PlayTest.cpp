/*
 * Runs the game for tests on a temporary device folder, with a fixed starting clock and seed.
 * Game() builds the one Playtest on first use, so a test must change m_Options before that.
 * LaunchAndAsk plays an earlier launch and carries its clock over to the next one. PlayUntil and
 * Until wait in real time for what a server or another process does.
 */
#include "support/PlayTest.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/state/CPlayerData.h"
#include "platform/Fault.h"
#include "platform/Log.h"
#include "playtest/ChildLaunch.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;

/// Bounds a wait for the server or another process, which is never a pause.
constexpr auto kLongestRealWait = 300s;

bool IsSettled() {
    return PlayFabLogin::m_FinishedAllDataLoading && PlayFabSaveData::m_CloudLoadDataComplete &&
           !PlayFabSaveData::IsSendingCopy();
}

} // namespace

PlayTest::PlayTest() {
    Log::SetThreshold(ELogLevel::Warning);
    m_Options.dataFolder = m_Folder.Path() / "device";
    m_Options.seed = 1;
    m_Options.clock = ParseUtcTime("2027-03-02T09:00:00Z");
}

void PlayTest::TearDown() {
    if (m_Game)
        m_Game->Quit();
    m_Game.reset();
    // Counted after the game has quit and gone, so a fault while it shuts down fails the test too.
    EXPECT_EQ(Faults::Count(), 0) << "the log above says what they were";
}

Playtest& PlayTest::Game() {
    if (!m_Game) {
        m_Game = std::make_unique<Playtest>(m_Options);
        if (!m_PlaysTutorial && !m_Options.buildScene)
            m_Game->SkipTutorial();
    }
    return *m_Game;
}

Playtest& PlayTest::OpenShop() {
    Game().WaitForShop();
    return Game();
}

void PlayTest::Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        Game().TapWhenReady(path);
        Game().Wait(0.3);
    }
}

void PlayTest::Launch(const std::function<void(Playtest&)>& play) {
    LaunchAndAsk([&](Playtest& game) {
        play(game);
        return "";
    });
}

std::string PlayTest::LaunchAndAsk(const std::function<std::string(Playtest&)>& play) {
    if (m_Game)
        throw std::logic_error("a launch must come before this process has run the game");
    const std::filesystem::path reportFile = m_Folder.Path() / "launch-report";
    // An old report would pass for this launch's answer if the launch ended before writing its
    // own.
    std::filesystem::remove(reportFile);

    const ChildLaunch launch([&] {
        const std::string answer = play(Game());
        std::ofstream(reportFile) << WallClock::Now().time_since_epoch().count() << '\n' << answer;
        return !HasFailure();
    });
    EXPECT_TRUE(launch.Wait().isClean) << "an earlier launch failed or had a fault";
    std::ifstream report(reportFile);
    // The first line is the clock in microseconds and the rest is the answer; get() takes the line
    // break, so the answer starts right after it. With no report the clock stays as it was and the
    // answer is empty.
    if (std::int64_t microseconds = 0; report >> microseconds && report.get())
        m_Options.clock = UtcTime(std::chrono::microseconds(microseconds));
    return {std::istreambuf_iterator<char>(report), {}};
}

bool PlayTest::PlayUntil(Playtest& game, const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
         std::chrono::steady_clock::now() < end;) {
        if (condition())
            return true;
        // Each round plays 0.05 s of the game in at least 50 ms of real time: if Wait takes 10 ms,
        // the sleep fills the other 40.
        const auto next = std::chrono::steady_clock::now() + 50ms;
        game.Wait(0.05);
        std::this_thread::sleep_until(next);
    }
    return false;
}

// Only sleeps between checks and advances no game, unlike PlayUntil.
bool PlayTest::Until(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(20ms))
        if (condition())
            return true;
    return false;
}

bool PlayTest::Settles(Playtest& game) {
    return PlayUntil(game, IsSettled);
}

bool PlayTest::SettlesItsGrants(Playtest& game) {
    return PlayUntil(game, [] { return IsSettled() && CPlayerData::m_Grants.empty(); });
}

} // namespace ff
