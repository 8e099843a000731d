/*
 * Decides at start whether the player logs in through the device's game services or with the
 * device's own identity, and turns later sign-in changes into backend calls. If the game services
 * were used last, they are asked to authenticate, and their answer comes through the status
 * listener. A success on mobile loads credentials, which then link to the current account or log
 * in if there is none; other outcomes without an account fall back to the device login. The static
 * m_PlayerHasLoggedIn keeps one sign-in from being handled twice, so each path that ends a sign-in
 * must clear it.
 */
#include "backend/login/GameServiceManager.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Service.h"

namespace ff {
namespace {

/// The local save has loaded by then.
constexpr float kSignInDelaySeconds = 0.2f;
constexpr float kConnectionTestDelaySeconds = 5;

GameServices& Services() {
    return Service<GameServices>::Get();
}

// Not just for failures: a desktop sign-in comes here too. If a backend login is already valid,
// StartLogin returns without doing anything.
void LogInWithDevice() {
    GameInstance::m_CanStartLoadingScreen = true;
    PlayFabLogin::Instance()->GameServiceSignInFailed();
}

void UseCredentials(const ServerCredentials& credentials, const std::string& error) {
    if (!error.empty()) {
        Log::Warning("LoadExternalAuthenticationCredentials or LoadServerCredentials. Error: {}", error);
        CEventManager::QueueEvent(CFabEvent_LinkGameServiceCallback(false));
        return;
    }
    // On iOS the player's id names the identity, elsewhere the server's auth code does. The proof
    // in the credentials goes along in both cases.
    const std::string identity =
        Application::m_DeviceKind == EDeviceKind::Ios ? Services().LocalPlayerId() : credentials.serverAuthCode;
    if (PlayFabLogin::PlayerLoginIsValid())
        PlayFabLogin::PF_LinkGameService(identity, credentials);
    else
        PlayFabLogin::Instance()->GameServiceSignInSuccess(identity, credentials);
}

} // namespace

void GameServiceManager::OnCreated() {
    // A later duplicate stays inert: it sets no listener and starts no sign-in, which would
    // otherwise run twice.
    m_IsInstance = KeepFirstInstance();
    // A game's first instance has handled no sign-in yet, whatever a game before it in the same process did: that
    // player's sign-in would keep this game's from being handled.
    if (m_IsInstance)
        m_PlayerHasLoggedIn = false;
}

void GameServiceManager::OnActivated() {
    if (!m_IsInstance)
        return;
    Services().SetStatusListener(Guarded(this, OnAuthStatusChange));
    // The listener is emptied on deactivation, so the services don't go on reporting to an
    // instance that has stopped.
    WhenDeactivated([] { Services().SetStatusListener({}); });
}

void GameServiceManager::OnFirstFrame() {
    if (m_IsInstance)
        Start(SignInAtStart());
}

Routine GameServiceManager::SignInAtStart() {
    co_await Wait(kSignInDelaySeconds);
    GameServiceCheck();
    co_await Wait(kConnectionTestDelaySeconds);
    PlayFabLogin::TestConnectionValid();
}

void GameServiceManager::GameServiceCheck() {
    if (PlayFabLogin::SignInMethod() != ESignInMethod::GameService) {
        LogInWithDevice();
        return;
    }
    ConnectGameService();
    // A restart without a backend login: the game services are signed in already and won't report it again.
    if (m_PlayerHasLoggedIn && IsAuthenticated() && !PlayFabLogin::PlayerLoginIsValid())
        LoadExternalAuthenticationCredentials();
}

void GameServiceManager::ConnectGameService() {
    PlayFabLogin::TestConnectionValid();
    // Someone already signed in is not asked again, so no new status change follows from here.
    // GameServiceCheck handles that case itself after a restart.
    if (IsAvailable() && !IsAuthenticated())
        Services().Authenticate();
}

bool GameServiceManager::IsAuthenticated() {
    return Services().IsAuthenticated();
}

bool GameServiceManager::IsAvailable() {
    return Services().IsAvailable();
}

void GameServiceManager::OnAuthStatusChange(EAuthStatus status, const std::string& error) {
    // An authenticated status that carries an error text counts as a failure.
    if (error.empty() && status == EAuthStatus::Authenticated) {
        OnPlayerLoginSuccess();
    } else if (m_PlayerHasLoggedIn || PlayFabLogin::PlayerLoginIsValid()) {
        // The player was signed in or has an account, so the running game keeps its login. The
        // next start uses the device, and clearing the flag lets a later sign-in be handled.
        PlayFabLogin::SetSignInMethod(ESignInMethod::DeviceId);
        m_PlayerHasLoggedIn = false;
        // The settings wait for a link that won't come.
        CEventManager::QueueEvent(CFabEvent_LinkGameServiceCallback(false));
    } else {
        LogInWithDevice();
    }
}

void GameServiceManager::OnPlayerLoginSuccess() {
    // The flag is set in the same step as it is tested, so a repeated report can't load the
    // credentials and log in or link a second time.
    if (std::exchange(m_PlayerHasLoggedIn, true))
        return;
    CEventManager::QueueEvent(CEventPlayer_OnGameServiceLoginSuccess());
    GameInstance::m_CanStartLoadingScreen = true;
    if (Application::IsMobile())
        LoadExternalAuthenticationCredentials();
    else
        LogInWithDevice();
    // The request for the achievements was made before the sign-in. It is cleared as it is read,
    // so it opens them once.
    if (std::exchange(GameInstance::m_IsPressedShowAchievementButton, false))
        CEventManager::Instance()->OnNotify(CEventPlayer_ShowAchievements());
}

void GameServiceManager::LoadExternalAuthenticationCredentials() {
    Services().LoadServerCredentials(UseCredentials);
}

void GameServiceManager::SignOut(bool changeSignInMethod) {
    if (changeSignInMethod)
        PlayFabLogin::SetSignInMethod(ESignInMethod::DeviceId);
    // The flag and the backend login go before the services sign out. LogoutAndRestart sends the
    // last cloud copy while the login still holds.
    m_PlayerHasLoggedIn = false;
    PlayFabLogin::LogoutAndRestart();
    Services().SignOut();
}

bool GameServiceManager::TakeProfileRefusal(EBackendError error) {
    EProfileRefusal refusal = EProfileRefusal::None;
    switch (error) {
    case EBackendError::WrongPassword:
    case EBackendError::ProfileUnproven: refusal = EProfileRefusal::WrongPassword; break;
    case EBackendError::ProfileNameTaken: refusal = EProfileRefusal::NameTaken; break;
    case EBackendError::TooManyTries: refusal = EProfileRefusal::TooManyTries; break;
    // Any other error leaves the sign-in untouched, and the caller goes on with its own handling.
    default: return false;
    }
    Log::Info("The backend turned the profile away (error {})", static_cast<int>(error));
    // Cleared before the player is asked again: otherwise OnPlayerLoginSuccess would take the new
    // sign-in for one already handled and drop it.
    m_PlayerHasLoggedIn = false;
    Services().Refused(refusal);
    return true;
}

void GameServiceManager::AuthenticationCompletion(bool success, const std::string& /*error*/) {
    if (success)
        return;
    CEventManager::QueueEvent(CFabEvent_LinkGameServiceCallback(false));
    // The device login is for a player with neither a sign-in nor an account. A failed attempt
    // during play just reports the failed link and leaves the current account in use.
    if (!m_PlayerHasLoggedIn && !PlayFabLogin::PlayerLoginIsValid())
        LogInWithDevice();
}

} // namespace ff
