/*
 * Answers requests for advert rewards, at most one a second, and apart from that loads a rewarded
 * advert in the background. ShowAd queues the event that the asking screen waits for and starts
 * the routine that shuts the gate for a second. The loading path runs from OnFirstFrame through
 * DelayInit and the load's answer to a queued event. It shares no state with the grants, so a
 * failed load holds back no reward.
 */
#include "services/adverts/AdManager.h"

#include "core/events/ServiceEvents.h"
#include "platform/Log.h"
#include "platform/Service.h"
#include "platform/data/Settings.h"

namespace ff {
namespace {

constexpr float kSecondsBeforeInitialising = 0.5f;
constexpr float kSecondsBeforeLoading = 1;
constexpr float kSecondsBetweenGrants = 1;

} // namespace

void AdManager::ShowAd(int adIndex) {
    m_IsWatchingAd = false;
    AdManager* manager = Instance();
    if (!manager)
        return;
    // The screen that asked waits for its answer, so a request is never lost.
    if (!manager->m_CanGetAdReward) {
        // There is one slot: if requests 2 and 3 both come within the second, only 3 is answered.
        manager->m_WaitingAdIndex = adIndex;
        return;
    }
    Log::Info("ShowAd");
    manager->m_CorvelAdIndex = adIndex;
    manager->Start(manager->DelayRefreshCanGetAdReward());
    CEventManager::QueueEvent(CEventPlayer_FinishedCorvelWatchAd(manager->m_CorvelAdIndex));
}

Routine AdManager::DelayRefreshCanGetAdReward() {
    m_CanGetAdReward = false;
    co_await Wait(kSecondsBetweenGrants);
    m_CanGetAdReward = true;
    // The slot is emptied before ShowAd runs, because that grant starts a new second in which
    // another request may fill it.
    if (const std::optional<int> waiting = std::exchange(m_WaitingAdIndex, std::nullopt))
        ShowAd(*waiting);
}

void AdManager::OnFirstFrame() {
    if (!m_IsEnabled || !Service<Adverts>::Find())
        return;
    Start(DelayInit());
    const std::string unitId = Settings::GetText("adverts.rewardedUnitId");
    // Filled after the routine has started, which is early enough: the list is first read when
    // both waits are over, 1.5 seconds later.
    m_AdmobRewardedIDList = {unitId, unitId};
}

Routine AdManager::DelayInit() {
    co_await Wait(kSecondsBeforeInitialising);
    Service<Adverts>::Get().Initialize();
    Log::Info("MobileAds.Initialize");
    co_await Wait(kSecondsBeforeLoading);
    CreateAndLoadRewardedAd();
}

void AdManager::CreateAndLoadRewardedAd() {
    if (m_IsLoadingAd || !m_IsEnabled)
        return;
    m_IsLoadingAd = true;
    m_IsRewardAdLoaded = false;
    // The old advert is dropped before the new one is asked for, so the flag and the held advert
    // agree while loading.
    m_RewardedAd.reset();
    Service<Adverts>::Get().LoadRewarded(m_AdmobRewardedIDList[m_CurrentAdmobAdListIndex],
                                         Guarded(this, std::bind_front(&AdManager::OnLoadAnswered, this)));
}

void AdManager::OnLoadAnswered(const std::optional<RewardedAdvert>& advert, const std::string& error) {
    if (!advert || !error.empty()) {
        // It stays "loading", so no second attempt is made in this run.
        Log::Warning("Rewarded ad failed to load an ad with error : {}", error);
        return;
    }
    Log::Info("Rewarded ad loaded with response : {}", advert->response);
    m_RewardedAd = advert;
    HandleRewardedAdLoaded();
}

void AdManager::HandleRewardedAdLoaded() {
    if (!m_IsEnabled)
        return;
    m_IsRewardAdLoaded = true;
    m_IsLoadingAd = false;
    CEventManager::QueueEvent(CEventPlayer_LoadAdComplete(true));
}

} // namespace ff
