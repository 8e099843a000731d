// The commonest draw of the rules.
#pragma once

#include "platform/Random.h"

namespace ff {

/// True so many times in a hundred. It takes one number from the stream whatever the odds.
inline bool RollPercent(int percent) {
    return Random::Range(0, 100) < percent;
}

} // namespace ff
