// Amounts as ordinary numbers, for tests and tools that compare them or add them up.
#pragma once

#include "core/numbers/BigNumberValue.h"

#include <cmath>

namespace ff {

inline double Plain(BigNumberValue amount) {
    return amount.value * std::pow(1000.0, static_cast<int>(amount.notation));
}

} // namespace ff
