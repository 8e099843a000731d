#include "core/manager/GameLife.h"

#include "core/state/CPlayerData.h"
#include "platform/backend/Prices.h"

#include <algorithm>

namespace ff {

void GameLife::FadeBoostCount(int minutes) {
    // Both are taken off for each minute, down to no boosts at all: below that, boosts would come back at once.
    float& boosts = CPlayerData::m_DailyBoostPowerupActivated;
    for (const float fade : Prices::Get().boosts.fadePerMinute)
        boosts -= fade * static_cast<float>(minutes);
    boosts = std::max(boosts, 0.0f);
}

} // namespace ff
