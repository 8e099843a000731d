// What must hold for the player state after any play, however wild.
#pragma once

namespace ff {

/// Raises a fault that names the first count or balance which is below zero, or is not a number.
void RequireSaneState();

} // namespace ff
