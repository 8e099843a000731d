// The parts of the tutorial, as the player's tutorial index counts them. The player's state and its repair know them,
// besides the tutorial itself.
#pragma once

namespace ff::tutorial {

/// The values of the player's tutorial index.
inline constexpr int kPreparing = 0;
inline constexpr int kTrading = 1;
inline constexpr int kFinished = 2;

} // namespace ff::tutorial
