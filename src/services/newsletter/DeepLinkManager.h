// Where links into the game would arrive. No host delivers any yet.
#pragma once

#include "core/CSingleton.h"

#include <string>

namespace ff {

class DeepLinkManager final : public CSingleton<DeepLinkManager> {
public:
    /// Marks a subscriber's newsletter reward as claimed. The gems are the backend's to give.
    Routine DelayGiveReward(std::string parameter);

private:
    void OnCreated() override { KeepFirstInstance(); }
};

} // namespace ff
