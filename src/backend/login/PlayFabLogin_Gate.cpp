// The loading gate: the two waves of requests after a login, and the wait for the answers that the shop needs.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/social/PlayFabFriendGroup.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/state/GameInstance.h"

#include <algorithm>
#include <array>

namespace ff {
namespace {

constexpr float kSecondsBeforeAskingAgain = 15;

} // namespace

void PlayFabLogin::OnCreated() {
    // A game's first instance starts signed out and with the gate shut, whatever a game before it in the same process
    // left: that login was to another backend.
    if (KeepFirstInstance()) {
        ForgetLogin();
        CloseGate();
        SetBackendShortOfRoom(false);
        BeginUnstampedPlay();
    }
}

void PlayFabLogin::OnActivated() {
    if (Instance() != this)
        return;
    CEventManager::ListenWhileActive(this, &PlayFabLogin::CPlayer_OnGameDataFinishLoaded);
    CEventManager::ListenWhileActive(this, &PlayFabLogin::CPlayer_OnReconnectLogin);
}

void PlayFabLogin::OnFrame() {
    EvaluateLeaderboardReset();
    EvaluateLoginRetry();
    EvaluateStartFromSaveRetry();
    EvaluatePlayLease();

    if (!m_FinishedAllDataLoading) {
        EvaluateGate();
    } else if (PlayerLoginIsValid()) {
        m_NewsGetTimer += Time::Delta();
        if (m_NewsGetTimer >= m_NewsGetTime && GameInstance::m_CurrentSceneIndex == 0) {
            m_NewsGetTimer = 0;
            ReadTitleNews();
        }
    } else {
        m_ReLoginTimer += Time::Delta();
        if (m_ReLoginTimer >= m_ReLoginTime) {
            m_ReLoginTimer = 0;
            StartLogin(false);
        }
    }
}

void PlayFabLogin::EvaluateGate() {
    const bool mayPlay = PlayerLoginIsValid() && HoldsPlayLease();
    const std::array<bool, m_LoadingSuccessMaxCount> conditions = {
        mayPlay,
        m_SuccessGetServerTime,
        PlayFabSaveData::m_CloudLoadDataComplete,
        m_FinishGetUserReadOnlyData,
        m_SuccessGetServerTimeNow,
        m_FinishGetGameVersion,
        m_FinishGetPlayerLeaderboardStat,
        m_FinishSettleGrants,
    };
    m_LoadingSuccessCount = static_cast<int>(std::ranges::count(conditions, true));
    if (m_LoadingSuccessCount < m_LoadingSuccessMaxCount) {
        m_GateWaitTimer = mayPlay ? m_GateWaitTimer + Time::Delta() : 0;
        if (m_GateWaitTimer >= kSecondsBeforeAskingAgain)
            AskForMissingAnswers();
        return;
    }

    m_IsRestarting = false;
    if (std::exchange(m_IsQueueNextDayCall, false))
        OnReachNewDay();
    m_FinishedAllDataLoading = true;
    CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading());
}

// One lost request would otherwise keep the loading screen up for five minutes, and the shop without customers after
// it.
void PlayFabLogin::AskForMissingAnswers() {
    m_GateWaitTimer = 0;
    if (!m_SuccessGetServerTimeNow) {
        GetServerTimeNow();
        GetServerTimestamp();
    } else {
        if (!m_FinishGetUserReadOnlyData)
            GetUserReadOnlyData(m_PlayerPlayFabID);
        if (!m_FinishGetGameVersion)
            GetGameVersion();
    }
    if (!m_SuccessGetServerTime)
        GetGameStartTimestamp();
    else if (!PlayFabSaveData::m_CloudLoadDataComplete && !PlayFabSaveData::IsAskingWhichShop())
        PlayFabSaveData::LoadUserCloudData();
    if (!m_FinishGetPlayerLeaderboardStat)
        GetPlayerLeaderboardStat();
    if (m_FinishGetUserReadOnlyData && PlayFabSaveData::m_CloudLoadDataComplete && !m_FinishSettleGrants)
        SettleGrants();
}

void PlayFabLogin::PF_LoginSuccessAll() {
    m_HasLogin = true;
    if (GameInstance::m_CurrentSceneIndex > 1)
        return;
    GetServerTimeNow();
    GetGameStartTimestamp();
    GetServerTimestamp();
    GetPlayerLeaderboardStat();
}

void PlayFabLogin::FinishGetServerTimeNow() {
    GetUserReadOnlyData(m_PlayerPlayFabID);
    PlayFabFriendGroup::GetPlayerTags(m_PlayerPlayFabID);
    PF_GetAccountInfo(m_PlayerPlayFabID);
    GetGameVersion();
    GetGameTitleData();
    ReadTitleNews();
    PF_GetPlayerProfile(m_PlayerPlayFabID);
}

void PlayFabLogin::CloseGate() {
    m_LoadingSuccessCount = 0;
    m_GateWaitTimer = 0;
    m_SuccessGetServerTime = false;
    m_SuccessGetServerTimeNow = false;
    m_FinishGetUserReadOnlyData = false;
    m_FinishGetPlayerLeaderboardStat = false;
    m_FinishSettleGrants = false;
    m_FinishGetGameVersion = false;
    m_IsLatestGameVersion = false;
    m_FinishedAllDataLoading = false;
    PlayFabSaveData::ResetLoad();
}

void PlayFabLogin::RestartGame() {
    CloseGate();
    if (!PlayerLoginIsValid()) {
        m_IsRestarting = true;
    } else if (HoldsPlayLease()) {
        PlayFabSaveData::Init();
        PF_LoginSuccessAll();
    }
    // Else the gate waits until Play here has the lease.
}

// The components of a reloaded scene wait for the signal that the old ones have had.
void PlayFabLogin::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
    if (m_FinishedAllDataLoading)
        CEventManager::QueueEvent(CFabEvent_FinishPlayfabDataLoading());
}

} // namespace ff
