// Makes a state that came from outside, a save file or the cloud, safe to play on.
#pragma once

namespace ff {

/// Fills up each list of `CPlayerData` that is too short with its defaults. An index outside its table,
/// a number that isn't finite or an impossible notation falls back to its default, with a log line.
void RepairPlayerState();

} // namespace ff
