// The front for an attribution service. None is connected, so its operations do nothing.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class AppsFlyerManager final : public CSingleton<AppsFlyerManager> {
public:
    void FinishedTutorial() {}
    void UnlockedShopRoom(int /*index*/) {}
    void CompleteReborn() {}

private:
    void OnCreated() override { KeepFirstInstance(); }
};

} // namespace ff
