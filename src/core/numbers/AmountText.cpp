#include "core/numbers/AmountText.h"

#include "core/state/GameInstance.h"

namespace ff {

std::string PriceText(BigNumberValue price, bool hasDecimal) {
    return "$" + GameInstance::GetBigNumberValueString(price, hasDecimal);
}

std::string RoundedCountText(double count, bool hasDecimal) {
    const BigNumberValue value = GameInstance::FloatToBigNumberValue(static_cast<float>(count));
    return GameInstance::GetBigNumberValueString(value, hasDecimal);
}

} // namespace ff
