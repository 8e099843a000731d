// The game that the benchmarks measure: the late game, with every shelf full, the camera drawn right back.
#pragma once

#include "playtest/Playtest.h"

namespace ff {

inline constexpr int kMostCustomers = 150;

/// The process's one game, in a freshly loaded scene with so many customers spread over the shop.
Playtest& BusyShop(int customers = kMostCustomers);
/// Makes up for the goods that were sold and the customers who left.
void RefillShop(int customers = kMostCustomers);
/// Whatever is open or has come up.
void CloseScreens();

} // namespace ff
