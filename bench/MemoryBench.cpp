// Memory must be small, and stay flat however long the game runs.

#include "BusyShop.h"
#include "Groups.h"
#include "Process.h"
#include "Report.h"
#include "host/render/Bitmap.h"

#include <fmt/format.h>

namespace ff {
namespace {

/// What counts as flat.
constexpr double kGrowthBudgetMegabytes = 1;
constexpr int kSecondsBetweenRefills = 5;

/// Runs `round` so many times. The first ones fill pools and caches, and don't count as growth.
void MeasureGrowth(std::string_view roundName, int rounds, int settlingRounds, double budget,
                   const std::function<void()>& round) {
    // These rounds count towards the total: with 24 rounds and one to settle, growth is measured
    // over 23.
    for (int done = 0; done < settlingRounds; ++done)
        round();
    const double settled = ResidentMegabytes();
    for (int done = settlingRounds; done < rounds; ++done)
        round();
    // The peak covers the whole life of the process, settling included, while the growth compares
    // two moments and can be negative.
    Report("memory at its peak", PeakMegabytes(), "MB", budget);
    Report(fmt::format("growth after {} {}", roundName, settlingRounds), ResidentMegabytes() - settled, "MB",
           kGrowthBudgetMegabytes);
}

// Time passes in steps of five seconds, so 3600 seconds make 720 refills, and 7 would be rounded
// up to 10. The callback comes after the refill and so finds the shop restocked.
void KeepShop(
    Playtest& game, int seconds, const std::function<void()>& afterRefill = [] {}) {
    for (; seconds > 0; seconds -= kSecondsBetweenRefills) {
        game.Wait(kSecondsBetweenRefills);
        RefillShop();
        afterRefill();
    }
}

void LookAtSheets(Playtest& game) {
    for (const char* button : {"Restock", "Upgrades", "Quests", "Albums", "Shop"}) {
        // Closes the sheet of the round before, so that each one is opened from the bare shop.
        CloseScreens();
        game.TapWhenReady(fmt::format("BottomBar/{}", button));
        game.Wait(2);
    }
    CloseScreens();
}

} // namespace

bool MeasureDayOfPlay() {
    Playtest& game = BusyShop();
    MeasureGrowth("hour", 24, 1, kUndrawnBudgetMegabytes, [&] {
        LookAtSheets(game);
        KeepShop(game, 3600);
    });
    return true;
}

bool MeasureReloads() {
    Playtest& game = BusyShop();
    MeasureGrowth("reload", 200, 10, kUndrawnBudgetMegabytes, [&] {
        game.Reload();
        // The sheets can be tapped only once the shop is back after the reload.
        game.WaitForShop();
        LookAtSheets(game);
    });
    return true;
}

bool MeasureLongDrawing() {
    Playtest& game = BusyShop();
    // Draws once per refill, twelve times in a round of 60 seconds.
    MeasureGrowth("minute", 120, 30, kDrawnBudgetMegabytes, [&] { KeepShop(game, 60, [&] { game.Draw(); }); });
    return true;
}

} // namespace ff
