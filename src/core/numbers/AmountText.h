// How prices and large counts are written on the screen.
#pragma once

#include <string>

#include "core/numbers/BigNumberValue.h"

namespace ff {

/// Such as "$1.2K".
std::string PriceText(BigNumberValue price, bool hasDecimal = true);
/// Such as "20K".
std::string RoundedCountText(double count, bool hasDecimal = false);
/// A count, or a balance that is not money, the same on every screen: whole up to 9999, then such as "71K" and
/// "12.3K".
std::string CountText(double count);

} // namespace ff
