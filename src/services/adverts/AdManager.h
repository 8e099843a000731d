// Grants the rewards behind the advert buttons. No advert is ever shown: a request is answered at once
// with `CEventPlayer_FinishedCorvelWatchAd`, and the screen that asked pays out when that arrives.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ServiceEnums.h"
#include "platform/device/Adverts.h"

#include <optional>
#include <string>

namespace ff {

class AdManager final : public CSingleton<AdManager> {
public:
    /// Grants at once, loaded advert or not. A request within a second of the last grant is granted when that second
    /// is over; a later such request takes its place.
    static void ShowAd(int adIndex);
    static bool IsRewardAdLoaded() { return m_IsRewardAdLoaded; }
    static bool IsWatchingAd() { return m_IsWatchingAd; }

    /// Whether an advert is loaded at the start.
    bool m_IsEnabled = true;
    static inline bool m_IsRewardAdLoaded = false;
    static inline bool m_IsWatchingAd = false;

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnFirstFrame() override;

    Routine DelayInit();
    Routine DelayRefreshCanGetAdReward();
    void CreateAndLoadRewardedAd();
    void OnLoadAnswered(const std::optional<RewardedAdvert>& advert, const std::string& error);
    void HandleRewardedAdLoaded();

    List<std::string> m_AdmobRewardedIDList;
    int m_CurrentAdmobAdListIndex = 0;
    bool m_IsLoadingAd = false;
    bool m_CanGetAdReward = true;
    /// A request that waits for the end of that second.
    std::optional<int> m_WaitingAdIndex;
    int m_CorvelAdIndex = 0;
    std::optional<RewardedAdvert> m_RewardedAd;
};

} // namespace ff
