// Prints the game's speed and memory beside their budgets. See docs/performance.md.
#include "Groups.h"
#include "Report.h"
#include "platform/Log.h"
#include "playtest/ChildLaunch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <vector>

namespace {

using namespace ff;

// `name` is what the command line asks for and `title` what is printed. A `measure` that returns
// false marks the group as failed.
struct Group {
    std::string_view name;
    std::string_view title;
    std::function<bool()> measure;
};

// The closure keeps only the pointer, so the pattern must outlive it, as the literals below do. It
// returns true whatever the timings are.
std::function<bool()> Timed(const char* pattern) {
    return [pattern] {
        RunTimed(pattern);
        return true;
    };
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<Group> groups{
        {"save", "Saving and loading", Timed("Save")},
        {"frame", "A frame of the busiest shop: four rooms, full shelves, widest view", MeasureFrames},
        {"away", "Fourteen hours away, up to the frame that delivers the events", Timed("Away")},
        {"album", "A nearly full album", Timed("Album")},
        {"store", "The backend's store on a device, opened at a launch", Timed("Store")},
        {"window", "The real window, 540 x 960", MeasureWindow},
        {"screens", "First openings: the slowest drawn frame on each leg of the tour", MeasureScreens},
        {"reloads", "200 scene reloads, without drawing", MeasureReloads},
        {"day", "24 hours of play in the busiest shop, without drawing", MeasureDayOfPlay},
        {"drawing", "Two hours of play in the busiest shop, drawn every five seconds", MeasureLongDrawing},
        {"server", "The server under simulated players, on SQLite and on PostgreSQL", MeasureServer},
        {"server-web", "The server's web layer beside nginx, on four cores each", MeasureWebLayer},
        {"server-mix", "The game's mix on PostgreSQL, commits on the disk, beside pgbench; SQLite, 64 players",
         MeasureServerMix},
        {"server-pair", "Two servers behind haproxy against one, on PostgreSQL", MeasureServerPair},
        {"server-store", "The shared server's store on PostgreSQL, a month of a million players", MeasureServerStore},
    };
    // Takes Google Benchmark's own flags out of `argv` and lowers `argc`, so it must come before
    // the names are read: what is left is taken for groups.
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // One unknown name is enough to print the usage and measure nothing. With no names this holds
    // trivially, and every group runs.
    if (!std::ranges::all_of(wanted, [&](auto name) { return std::ranges::count(groups, name, &Group::name) > 0; })) {
        fmt::print("usage: ff_bench [GROUP...]\n");
        for (const Group& group : groups)
            fmt::print("  {:<14}{}\n", group.name, group.title);
        return 1;
    }

    Log::SetThreshold(ELogLevel::Warning);
    bool isComplete = true;
    for (const Group& group : groups) {
        // Groups run in the table's order, whatever the order of the arguments, and one named
        // twice runs once.
        if (!wanted.empty() && std::ranges::count(wanted, group.name) == 0)
            continue;
        fmt::print("\n{} ({})\n", group.title, group.name);
        // Each group is launched as a child and waited for before the next starts, so two never
        // compete for the machine. A failed one is noted and the rest still run; the exit status
        // tells of it at the end.
        if (!ChildLaunch(group.measure).Wait().isClean) {
            fmt::print("  FAILED: the game had a fault, or could not be measured\n");
            isComplete = false;
        }
    }
    return isComplete ? 0 : 1;
}
