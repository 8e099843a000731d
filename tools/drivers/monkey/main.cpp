// Tries to break the game. See docs/monkey.md.

#include "monkey/Trials.h"
#include "platform/Log.h"
#include "playtest/TempFolder.h"

#include <CLI/CLI.hpp>

// Takes the named stages in order and runs the action trial and then the kill trial for each. The
// first trial that fails ends the program with a failure code, and later stages are not tried.
// With the default of no kills, the second trial is still called, with a count of zero.
int main(int argc, char** argv) {
    CLI::App commandLine("Plays Foil & Fame at random, and reports faults, dead ends and lost saves.", "monkey");
    std::vector<std::string> stages{"new", "middle", "late"};
    std::uint64_t seed = 1;
    int actions = 3000;
    int kills = 0;
    const auto isStage = [](const std::string& name) { return ff::ParseGameStage(name) ? "" : "no such stage"; };
    commandLine.add_option("--from", stages, "The games to start from")->check(isStage)->capture_default_str();
    commandLine.add_option("--seed", seed, "The same seed gives the same actions")->capture_default_str();
    commandLine.add_option("--actions", actions, "How many actions, from each game")->capture_default_str();
    commandLine.add_option("--kills", kills, "How many kills, from each game")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    ff::Log::SetThreshold(ff::ELogLevel::Error);

    for (const std::string& name : stages) {
        ff::TempFolder folder;
        // The option's check has refused other names and the defaults parse too, so the optional
        // holds a value here.
        const ff::EGameStage stage = *ff::ParseGameStage(name);
        if (!ff::SurvivesMonkey({folder.Path() / "actions", stage, seed}, actions) ||
            !ff::SurvivesKills({folder.Path() / "kills", stage, seed}, kills)) {
            // Must come before the return, which destroys the folder object.
            folder.Keep();
            return EXIT_FAILURE;
        }
        fmt::print("The {} game with seed {} survived {} actions and {} kills.\n", name, seed, actions, kills);
    }
}
