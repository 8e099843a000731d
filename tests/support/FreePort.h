// A port of the loopback address for a server that a test or a measurement starts.
#pragma once

#include <cstdint>

namespace ff {

/// A port that nothing listens on now; 0 if none could be had.
std::uint16_t FreePort();

} // namespace ff
