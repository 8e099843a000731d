/*
 * Turns amounts into display text through GameInstance, while CountText keeps small counts as
 * plain digits.
 */
#include "core/numbers/AmountText.h"

#include <cmath>

#include "core/state/GameInstance.h"

namespace ff {

std::string PriceText(BigNumberValue price, bool hasDecimal) {
    return "$" + GameInstance::GetBigNumberValueString(price, hasDecimal);
}

std::string RoundedCountText(double count, bool hasDecimal) {
    const BigNumberValue value = GameInstance::FloatToBigNumberValue(static_cast<float>(count));
    return GameInstance::GetBigNumberValueString(value, hasDecimal);
}

std::string CountText(double count) {
    constexpr double kLargestWhole = 9'999;
    // The test comes before rounding: 9998.6 becomes 9999, while 9999.4 takes the short form.
    if (std::abs(count) <= kLargestWhole)
        return std::to_string(std::llround(count));
    return RoundedCountText(count, true);
}

} // namespace ff
