// What one client's flood costs the server and the other players: each figure beside the same with no flood.
#pragma once

#include <string>
#include <vector>

namespace ff::load {

/// The server's peak memory while thirty bodies of nested lists of 1 MiB arrive at once.
void MeasureNestedBodies(const std::vector<std::string>& serverOptions);
/// Another player's p99 while four connections read keys as fast as the server answers them, 80,000 at a time and
/// as many as a call may. The options name a fresh SQLite store.
void MeasureReadFlood(const std::vector<std::string>& serverOptions);

} // namespace ff::load
