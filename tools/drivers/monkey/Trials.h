// The two ordeals that the monkey puts a device through. Each launches the game many times, in processes of their
// own, so the caller must not have run the game. What goes wrong is told on standard error.
#pragma once

#include "playtest/ArrangedGame.h"

#include <cstdint>
#include <filesystem>

namespace ff {

struct Trial {
    /// Empty at the start. It gets the device's data, and what it takes to replay the last launch.
    std::filesystem::path folder;
    EGameStage stage = EGameStage::New;
    std::uint64_t seed = 1;
};

/// What only ever grows while a game is played, or within one run of it from one reborn to the next.
struct Progress {
    int saves = 0;
    int reborns = 0;
    int seconds = 0; ///< Played in this run.
    int packs = 0;   ///< Opened in this run.
};

/// True if `live` has less than was `saved` before it.
[[nodiscard]] bool IsBehind(const Progress& live, const Progress& saved);

/// Plays so many actions, and looks for the way back to the floor now and then.
/// False at the first fault, crash, leak or dead end.
[[nodiscard]] bool SurvivesMonkey(const Trial& trial, int actions);

/// Kills the game so many times while the monkey plays it: at a random moment, or at a random step of writing a file.
/// False as soon as a launch starts with less than was last saved.
[[nodiscard]] bool SurvivesKills(const Trial& trial, int kills);

} // namespace ff
