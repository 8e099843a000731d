// A shop's summary, as the keep prompt and the settings show it.
#pragma once

#include "lifecycle/account/KeepShopPrompt.h"

namespace ff {
class SceneObject;
}

namespace ff::scene {

/// The shop's name, its fame, coins and cards, and when it was last played, from `top` down: about 560 units.
ShopSummaryLabels AddShopSummary(SceneObject& card, float top);

} // namespace ff::scene
