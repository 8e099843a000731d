/*
 * Plays the monkey in child processes that share one device folder, and tells whether the game
 * comes through. One trial plays a number of actions, with searches for dead ends and an orderly
 * quit at the end of a launch. The other has launches killed at random moments, and checks that
 * the next one holds at least the progress last seen in the save file. A child's ordinary
 * variables are lost with it, so the clock, the actions done and the saved progress are kept in
 * SharedValue. Before each launch the folder is copied and a new script begun, so a failed launch
 * can be replayed.
 */
#include "monkey/Trials.h"

#include "core/save/CSaveLoad.h"
#include "core/save/SaveFormat.h"
#include "core/state/CPlayerData.h"
#include "monkey/Monkey.h"
#include "monkey/SaneState.h"
#include "platform/Fault.h"
#include "platform/Log.h"
#include "platform/storage/DataFolder.h"
#include "playtest/ChildLaunch.h"
#include "playtest/Playtest.h"

#include <csignal>
#include <fmt/chrono.h>
#include <fstream>
#include <sys/time.h>

namespace ff {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

constexpr int kMostActionsInLaunch = 3000;
constexpr int kMostActionsBetweenChecks = 200;
constexpr int kLongestSecondsClosed = 100'000;
constexpr const char* kDeviceId = "monkey";

/// One device, launched again and again.
class Device {
public:
    explicit Device(const Trial& trial)
        : m_Trial(trial), m_Luck(trial.seed * 3 + static_cast<std::uint64_t>(trial.stage)) {
        // Any day of a quarter, so that seeds meet each special event and the turn of a month.
        *m_Clock = *ParseUtcTime("2027-03-02T09:00:00Z") + std::chrono::days(m_Luck.Range(0, 92));
    }

    /// The first launch arranges the game before it is played. `play` says whether all went well.
    ChildLaunch::Outcome Launch(const std::function<bool(Playtest&, Monkey&)>& play) {
        *m_Clock = floor<seconds>(*m_Clock) + seconds(m_Luck.Range(0, kLongestSecondsClosed));
        // Drawn before the child starts, so the parent knows the seed and clock that Fail prints.
        // The clock is in whole seconds because Fail prints no finer.
        m_Options = {.dataFolder = m_Trial.folder / "device",
                     .deviceId = kDeviceId,
                     .seed = m_Luck.Range(0, INT32_MAX),
                     .clock = *m_Clock};
        // Removed first, or files that the device has since deleted would linger in the copy. The
        // device folder is created because the first launch has none to copy.
        fs::remove_all(Before());
        fs::create_directories(m_Options.dataFolder);
        fs::copy(m_Options.dataFolder, Before(), fs::copy_options::recursive);

        const auto run = [&] {
            // Opening it empties it, so the script holds one launch only and belongs to the copy
            // just made.
            std::ofstream script(Script());
            Playtest game(m_Options);
            Monkey monkey(game, *m_Options.seed, &script);
            if (m_Launches == 0)
                monkey.Do(fmt::format("arrange {}", NameOf(m_Trial.stage)));
            return play(game, monkey);
        };
        const ChildLaunch launch(run, ChildLaunch::EExit::Orderly);
        // Counted in the parent once the child is made, so only the first child sees 0 and
        // arranges the game.
        ++m_Launches;
        return launch.Wait();
    }

    /// From within a launch, so that the next one starts later.
    void KeepTime() { *m_Clock = WallClock::Now(); }
    // Draws made within a launch move only the child's copy of the stream. Launches still differ,
    // as Launch itself draws in the parent before each one.
    RandomStream& Luck() { return m_Luck; }

    // Gives false in any case, so that a trial can return it directly.
    bool Fail() const {
        fmt::print(stderr,
                   "Launch {} failed. To replay it, copy {} and run:\n"
                   "playtest --data-dir COPY --device-id {} --seed {} --clock {:%FT%TZ} < {}\n",
                   m_Launches, Before().string(), kDeviceId, *m_Options.seed,
                   fmt::gmtime(floor<seconds>(*m_Options.clock).time_since_epoch().count()), Script().string());
        return false;
    }

private:
    fs::path Before() const { return m_Trial.folder / "device-before"; }
    fs::path Script() const { return m_Trial.folder / "script.txt"; }

    Trial m_Trial;
    RandomStream m_Luck;
    LaunchOptions m_Options;
    SharedValue<UtcTime> m_Clock;
    int m_Launches = 0;
};

// Reads the file rather than the live state, since only what was written can outlast a kill.
// Without a file all counts are zero, and no game is behind that.
Progress ProgressInSaveFile() {
    Progress progress{};
    if (const std::optional<std::string> file = DataFolder::Read(CSaveLoad::m_FileName)) {
        const SaveRecord record = DecodeSave(*file);
        const auto saved = [&](const char* name) { return std::get<int>(record[FindSavedMember(name)]); };
        // A game that is still in the tutorial's first step starts afresh at each launch.
        if (saved("m_TutorialIndex") != 0 || saved("m_TutorialSubgroupIndex") != 0)
            progress = {saved("m_SaveIndex"), saved("m_RebornCount"), saved("m_TotalGameRoundTimeSecond"),
                        saved("m_PackOpenCount")};
    }
    return progress;
}

Progress LiveProgress() {
    return {CPlayerData::m_SaveIndex, CPlayerData::m_RebornCount, CPlayerData::m_TotalGameRoundTimeSecond,
            CPlayerData::m_PackOpenCount};
}

bool HasProgress(const Progress& saved) {
    const Progress live = LiveProgress();
    // More than was noted is fine: a save may have been finished just before the kill, too late to
    // be noted.
    if (!IsBehind(live, saved))
        return true;
    Log::Error("The game holds {} saves, {} reborns, {} s and {} packs, but {}, {}, {} s and {} were saved", live.saves,
               live.reborns, live.seconds, live.packs, saved.saves, saved.reborns, saved.seconds, saved.packs);
    return false;
}

// SIGKILL can't be caught, so no destructor or flush gets to tidy up. The unused parameter lets it
// serve as a signal handler as well.
void Die(int = 0) {
    std::raise(SIGKILL);
}

/// The timer counts this process's own work, so a busy machine doesn't bring the end forward.
void DieSoon(RandomStream& luck) {
    constexpr int kMostFileSteps = 40;
    constexpr int kMostMicroseconds = 300'000;
    if (luck.Range(0, 2) == 0) {
        // Opening a file isn't counted. With 2 drawn, two other operations pass and the process
        // dies at the third.
        DataFolder::SetFaultHook([stepsLeft = luck.Range(0, kMostFileSteps)](FileOperation operation) mutable {
            if (operation != FileOperation::Open && stepsLeft-- == 0)
                Die();
            return false;
        });
    } else {
        std::signal(SIGPROF, Die);
        // At least 1, since zero would disarm the timer. With no interval set it fires once.
        const itimerval timer{.it_value = {.tv_usec = luck.Range(1, kMostMicroseconds)}};
        setitimer(ITIMER_PROF, &timer, nullptr);
    }
}

} // namespace

bool IsBehind(const Progress& live, const Progress& saved) {
    // With 2 reborns and 100 s live against 1 reborn and 5,000 s saved, the game is not behind, as
    // the seconds are compared only between equal reborns.
    if (live.saves < saved.saves || live.reborns < saved.reborns)
        return true;
    // A reborn starts the clock and the pack count again.
    return live.reborns == saved.reborns && (live.seconds < saved.seconds || live.packs < saved.packs);
}

bool SurvivesMonkey(const Trial& trial, int actions) {
    Device device(trial);
    const SharedValue<int> done;
    const auto play = [&](Playtest& game, Monkey& monkey) {
        RandomStream& luck = device.Luck();
        if (luck.Range(0, 2) == 0)
            monkey.ChangeWeather();
        // At least one action more than before, so each launch brings the trial nearer its end.
        const int last = std::min(actions, *done + luck.Range(1, kMostActionsInLaunch));
        while (*done < last && !game.HasQuit()) {
            const int check = std::min(last, *done + luck.Range(1, kMostActionsBetweenChecks));
            for (; *done < check && !game.HasQuit() && Faults::Count() == 0; ++*done) {
                monkey.Act();
                RequireSaneState();
            }
            if (Faults::Count() > 0)
                return false;
            // Each check looks for the way back, but only the launch's last one also plays the
            // tutorial to its end.
            if (!monkey.FindWayBack() || (*done == last && !monkey.FinishTutorial())) {
                game.Shot(trial.folder / "dead-end.png");
                RaiseFault("a dead end; see " + (trial.folder / "dead-end.png").string());
            }
        }
        // Before the quit, while the game's clock can still be read for the next launch.
        device.KeepTime();
        monkey.Do("quit");
        return true;
    };
    while (*done < actions) {
        if (!device.Launch(play).isClean)
            return device.Fail();
        fmt::print("{}: {} of {} actions\n", NameOf(trial.stage), *done, actions);
    }
    return true;
}

bool SurvivesKills(const Trial& trial, int kills) {
    constexpr int kMostActionsBetweenPauses = 25;
    Device device(trial);
    const SharedValue<Progress> saved;

    const auto playUntilKilled = [&](Playtest& game, Monkey& monkey) {
        RandomStream& luck = device.Luck();
        // One launch in five has its end set before the boot, so that loading is struck too. The
        // others are sure to boot and be checked first.
        const bool diesWhileLoading = luck.Range(0, 5) == 0;
        if (diesWhileLoading)
            DieSoon(luck);
        monkey.Do("boot");
        // Must come before any play, which could make up for lost progress and hide the loss.
        if (!HasProgress(*saved))
            return false;
        if (!diesWhileLoading)
            DieSoon(luck);

        for (int saveIndex = -1; Faults::Count() == 0 && !game.HasQuit();) {
            // `exchange` gives the index from the last round, so going from 7 to 8 means a save
            // has happened and the file is read again. The -1 makes the first round read it,
            // unless the index is -1 itself.
            if (std::exchange(saveIndex, CPlayerData::m_SaveIndex) != CPlayerData::m_SaveIndex)
                *saved = ProgressInSaveFile();
            device.KeepTime();
            if (luck.Range(0, kMostActionsBetweenPauses) == 0)
                monkey.Do("away 1");
            else
                monkey.Act();
        }
        return true;
    };
    // Now and then the monkey quits before it is killed.
    while (kills > 0) {
        // Only real kills count down. After a clean quit the loop just launches again, and any
        // other end fails the trial.
        const ChildLaunch::Outcome outcome = device.Launch(playUntilKilled);
        if (outcome.wasKilled)
            --kills;
        else if (!outcome.isClean)
            return device.Fail();
    }

    // One more launch with no end set, or what the last kill left behind would go unchecked.
    const auto look = [&](Playtest&, Monkey& monkey) {
        monkey.Do("boot");
        return HasProgress(*saved);
    };
    return device.Launch(look).isClean || device.Fail();
}

} // namespace ff
