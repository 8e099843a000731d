// The calls that one launch of the game sends to its backend, in the order that it sends them.
#pragma once

#include "load/LoadGenerator.h"

namespace ff::load {

/// The login of player `player`'s game, on a device of its own.
Call GameLogin(int player, int visit);
/// What the game does once logged in: the loading gate's reads, then rounds of play, each with a save's cloud writes,
/// a look at the ranking and a purchase.
Visit GamePlay(int player, int visit, const std::string& loginAnswer);

} // namespace ff::load
