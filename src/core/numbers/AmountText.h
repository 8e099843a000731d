// How prices and large counts are written on the screen.
#pragma once

#include <string>

#include "core/numbers/BigNumberValue.h"

namespace ff {

/// Such as "$1.2K".
std::string PriceText(BigNumberValue price, bool hasDecimal = true);
/// Such as "20K".
std::string RoundedCountText(double count, bool hasDecimal = false);

} // namespace ff
