// The front for a social network. None is connected, so its operations do nothing.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class FacebookManager final : public CSingleton<FacebookManager> {
public:
    static void LogTutorialFinished() {}
    static void RatedGame() {}
    static void SpendGem(int /*amount*/) {}

private:
    void OnCreated() override { KeepFirstInstance(); }
};

} // namespace ff
