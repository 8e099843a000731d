/*
 * Turns a lost login into a delayed restart, and a successful reconnect into a return to normal
 * play. The counters in GameInstance decide whether the screen is shown and when to stop trying.
 * The id of the pending restart ties the two sides together: repeated losses share one restart,
 * and a reconnect stops it.
 */
#include "lifecycle/connection/NoInternetConnectionScreen.h"

#include <utility>

#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "services/analytics/CorvelAnalytic.h"

namespace ff {

namespace {

constexpr float kRestartDelay = 5;
constexpr float kRetestDelay = 5;

} // namespace

void NoInternetConnectionScreen::OnActivated() {
    using Self = NoInternetConnectionScreen;
    CEventManager::ListenWhileActive(this, &Self::OnConnectionLost<CFabEvent_LoginFailed>);
    CEventManager::ListenWhileActive(this, &Self::OnConnectionLost<CFabEvent_ReconnectLogin>);
    CEventManager::ListenWhileActive(this, &Self::OnConnected<CFabEvent_ReconnectSuccess>);
    CEventManager::ListenWhileActive(this, &Self::OnConnected<CFabEvent_FinishPlayfabDataLoading>);
}

// The launch tests the connection only once. Without another test, a restart would never learn how it fared.
void NoInternetConnectionScreen::OnFirstFrame() {
    if (GameInstance::m_NoInternetResetCount > 0 && !GameInstance::m_IsOnline)
        After(kRetestDelay, &PlayFabLogin::TestConnectionValid);
}

void NoInternetConnectionScreen::ShowConnectionErrorAndResetGame() {
    CorvelAnalytic::NoInternetScreenShown();
    // With a limit of 2, say, a loss at count 0 or 1 sets up a restart, while one at 2 gives up,
    // goes offline and puts the count back to 1.
    if (GameInstance::m_NoInternetResetCount >= GameInstance::m_NoInternetResetCountLimit) {
        GameInstance::m_NoInternetResetCount = 1;
        GameInstance::m_IsOnline = false;
        m_ScreenGroup->SetActive(false);
        return;
    }
    // The very first loss is retried without a word.
    if (GameInstance::m_NoInternetResetCount > 0)
        m_ScreenGroup->SetActive(true);
    if (m_PendingRestart == RoutineId::None)
        m_PendingRestart = Start(DelayRestartGame());
}

Routine NoInternetConnectionScreen::DelayRestartGame() {
    co_await Wait(kRestartDelay);
    // The state is written before the restart because OnFirstFrame reads both the count and the
    // online flag to decide on another test.
    GameInstance::m_IsOnline = false;
    ++GameInstance::m_NoInternetResetCountTotal;
    ++GameInstance::m_NoInternetResetCount;
    CGameManager::RestartGame();
    m_PendingRestart = RoutineId::None;
}

void NoInternetConnectionScreen::ReconnectSuccess() {
    // Without a valid login the event changes nothing, and a pending restart still runs.
    if (!PlayFabLogin::m_HasLogin || !PlayFabLogin::PlayerLoginIsValid())
        return;
    GameInstance::m_IsOnline = true;
    // Back to 1 rather than 0, so a later loss shows the screen at once instead of passing in
    // silence.
    GameInstance::m_NoInternetResetCountTotal = 1;
    GameInstance::m_NoInternetResetCount = 1;
    Stop(std::exchange(m_PendingRestart, RoutineId::None));
    // Tested before the group is hidden, so only a reconnect that the player saw happen is
    // reported.
    if (m_ScreenGroup->IsActive())
        CorvelAnalytic::NoInternetScreenReconnectSuccess();
    m_ScreenGroup->SetActive(false);
}

} // namespace ff
