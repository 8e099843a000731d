// The front for a second analytics service. None is connected, so its operations do nothing.
#pragma once

#include "core/CSingleton.h"

#include <string_view>

namespace ff {

struct CFabEvent_FinishPlayfabDataLoading;

class FirebaseAnalytic final : public CSingleton<FirebaseAnalytic> {
public:
    static void SetUserSegmentIndex(int /*index*/) {}
    static void LogSpendGem(int /*gemAmount*/, std::string_view /*itemName*/) {}
    static void LogStartTutorial() {}
    static void LogEndTutorial() {}
    static void LogRateGame() {}
    static void OpenPremiumPack(int /*index*/) {}

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
};

} // namespace ff
