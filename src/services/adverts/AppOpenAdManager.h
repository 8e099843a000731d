// Tells the loading screen whether to wait for an advert as the game opens. There is none, so it says no.
#pragma once

#include "core/CSingleton.h"

namespace ff {

struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_GameDataFinishLoaded;

class AppOpenAdManager final : public CSingleton<AppOpenAdManager> {
public:
    bool IsAdAvailable() const { return false; }
    void LoadAd() {}
    void ShowAdIfAvailable() {}

    /// The loading screen waits only if all three are set.
    bool m_IsEnabled = false;
    bool m_CanShowAd = false;
    bool m_IsFirstOpen = true;

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnActivated() override;
    void OnApplicationPause(bool isPaused) override;

    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
};

} // namespace ff
