// Logging in, and linking devices and game-services identities to the account.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/GameServiceManager.h"
#include "core/events/AccountEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Service.h"
#include "platform/backend/Deals.h"
#include "platform/backend/GameServices.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"

#include <utility>

namespace ff {
namespace {

constexpr std::string_view kSignInMethodKey = "SignInMethod";
/// The account that this device's own identity last logged in to, or was moved to: the one a link of the device
/// would take it from.
constexpr std::string_view kDeviceAccountKey = "DeviceAccount";
constexpr float kFirstRetryWaitSeconds = 1;
constexpr float kLongestRetryWaitSeconds = 30;

using Login = std::shared_ptr<const LoginResult>;

/// Returns the wait before the next try, and doubles it for the one after.
float TakeRetryWait(float& wait) {
    return std::exchange(wait, std::clamp(2 * wait, kFirstRetryWaitSeconds, kLongestRetryWaitSeconds));
}

Identity DeviceIdentity(EIdentityKind kind) {
    return {kind, Service<Device>::Get().uniqueId};
}

/// What this device logs in with when the game services aren't used.
Identity OwnIdentity() {
    const auto storedOrDevice = [](EIdentityKind kind, const std::string& stored) {
        return stored.empty() ? DeviceIdentity(kind) : Identity{kind, stored};
    };
    const PlayFabLogin& login = *PlayFabLogin::Instance();
    switch (Application::m_DeviceKind) {
    case EDeviceKind::Android: return DeviceIdentity(EIdentityKind::AndroidDevice);
    case EDeviceKind::Ios: return storedOrDevice(EIdentityKind::IosDevice, login.m_SaveUUID);
    case EDeviceKind::Desktop: break;
    }
    return storedOrDevice(EIdentityKind::Custom, login.m_CustomLoginID);
}

/// An answer that names no player is a failure too.
void SendLogin(const Identity& identity, bool createAccount, std::function<void(const Login&)> onSuccess,
               const ErrorHandler& onError) {
    const auto onResult = [onSuccess = std::move(onSuccess), onError](const Login& login) {
        SetBackendShortOfRoom(false);
        if (login && !login->playerId.empty())
            onSuccess(login);
        else
            onError(std::make_shared<BackendError>(BackendError{.message = "The login's answer was empty"}));
    };
    Backend().Login(Settings::GetText("backend.titleId"), identity, createAccount,
                    MakeReply<LoginResult>(onResult, onError));
}

/// Asks to move the device, naming the shop of the account that holds it, as the backend tells it.
void AskToMoveDevice(const std::string& thisShop) {
    const std::string owner = Preferences::GetString(kDeviceAccountKey);
    const auto ask = [thisShop](const std::string& otherShop) {
        CEventManager::QueueEvent(CFabEvent_DeviceAlreadyLinkedPrompt(otherShop, thisShop));
    };
    if (owner.empty() || owner == PlayFabLogin::m_PlayerPlayFabID) {
        ask("");
        return;
    }
    Backend().Call<contract::GetAccountInfo>(
        {owner}, MakeReply<AccountInfo>([ask](const auto& info) { ask(info ? info->displayName : ""); },
                                        [ask](const BackendErrorPtr&) { ask(""); }));
}

void LinkDevice(EIdentityKind kind, bool force, const std::string& thisShop = {}) {
    if (!PlayFabLogin::PlayerLoginIsValid())
        return;
    const auto onError = [thisShop](const BackendErrorPtr& error) {
        if (error->code == EBackendError::DeviceLinkedElsewhere)
            AskToMoveDevice(thisShop);
    };
    const auto onLinked = [](const auto&) {
        Preferences::SetString(kDeviceAccountKey, PlayFabLogin::m_PlayerPlayFabID);
        Log::Info("The device is linked to the account");
    };
    Backend().Call<contract::Link>({DeviceIdentity(kind), force}, MakeReply<Done>(onLinked, onError));
}

/// `retryWait`: the pause that follows this try if it gets no answer, as `TakeRetryWait` keeps it.
void LinkGameService(const Identity& identity, float retryWait = 0) {
    if (!PlayFabLogin::PlayerLoginIsValid())
        return;
    const auto onLinked = [](const auto&) {
        CEventManager::QueueEvent(CFabEvent_LinkGameServiceCallback(true));
        PlayFabLogin::PF_GetAccountInfo(PlayFabLogin::m_PlayerPlayFabID);
        PlayFabLogin::SetSignInMethod(ESignInMethod::GameService);
    };
    const int login = PlayFabLogin::m_LoginSerial;
    const auto onError = [identity, retryWait, login](const BackendErrorPtr& error) {
        // No answer, or a busy server's: the link may have been made or not, and the player has signed in either way.
        // The same link again is the account's own, and its password the one that the profile was given, so it is
        // asked again until it is answered, for as long as this login and the sign-in last.
        PlayFabLogin* self = PlayFabLogin::Instance();
        if (error->status >= BackendError::kStatusFault && self) {
            Log::Info("The link of the game services is asked again: {}", error->Report());
            float wait = retryWait;
            const float pause = std::max(TakeRetryWait(wait), kFirstRetryWaitSeconds);
            self->After(pause, [identity, wait, login] {
                if (login == PlayFabLogin::m_LoginSerial && GameServiceManager::IsAuthenticated())
                    LinkGameService(identity, wait);
            });
            return;
        }
        CEventManager::QueueEvent(CFabEvent_LinkGameServiceCallback(false));
        if (GameServiceManager::TakeProfileRefusal(error->code))
            return;
        using enum EBackendError;
        if (error->code == GameServiceLinkedElsewhere || error->code == DeviceLinkedElsewhere ||
            error->code == DeviceAlreadyLinked) {
            // The identity has an account already. After the restart the game signs in to that one.
            GameServiceManager::SignOut(false);
            PlayFabLogin::SetSignInMethod(ESignInMethod::GameService);
        }
    };
    Backend().Call<contract::Link>({identity, false}, MakeReply<Done>(onLinked, onError));
}

/// Whether the backend has answered StartFromSave in a way that no later try changes: the right to start from a save is
/// gone (taken by that call, or by a read of the record), or the voucher will never pay.
bool IsSettledForGood(const BackendError& error) {
    using enum EBackendError;
    return error.status == BackendError::kStatusRefused &&
           (error.code == NotAllowed || error.code == VoucherExpired || error.code == VoucherSpent ||
            error.code == VoucherReplaced || error.code == VoucherVoid);
}

} // namespace

ESignInMethod PlayFabLogin::SignInMethod() {
    return static_cast<ESignInMethod>(Preferences::GetInt(kSignInMethodKey, static_cast<int>(ESignInMethod::DeviceId)));
}

void PlayFabLogin::SetSignInMethod(ESignInMethod method) {
    Preferences::SetInt(kSignInMethodKey, static_cast<int>(method));
}

void PlayFabLogin::StartLogin(bool createAccount) {
    if (PlayerLoginIsValid())
        return;
    if (m_OfflineMode)
        m_FinishedAllDataLoading = true;
    else
        PF_Login(createAccount);
}

bool PlayFabLogin::IsStartFromSavePending() {
    return Preferences::HasKey(kStartVoucherKey);
}

void PlayFabLogin::PF_Login(bool createAccount) {
    // A login that may make a new account keeps the save's voucher from before it goes: a kill before its answer must
    // not cost the new account its start. An account that turns out to be an old one refuses it, and that ends it.
    if (const std::string voucher = Preferences::GetString(kGemVoucherKey);
        createAccount && !voucher.empty() && !IsStartFromSavePending())
        Preferences::SetString(kStartVoucherKey, voucher);
    const Identity identity = OwnIdentity();
    const EIdentityKind kind = identity.kind;
    m_LoginRetryCountdown = 0;
    const auto onSuccess = [this, kind](const Login& login) {
        Preferences::SetString(kDeviceAccountKey, login->playerId);
        if (kind == EIdentityKind::Custom) {
            m_PlayerEntityID = login->entity.id;
            SetSignInMethod(ESignInMethod::CustomId);
        } else if (!m_HasLogin) {
            SetSignInMethod(ESignInMethod::DeviceId);
        }
        AcceptLogin(login);
    };
    const auto onError = [this, kind](const BackendErrorPtr& error) {
        if (kind == EIdentityKind::Custom)
            OnCustomLoginFailed(error);
        else
            OnDeviceLoginFailed(error, kind);
    };
    SendLogin(identity, createAccount, Guarded(this, onSuccess), Guarded(this, onError));
}

void PlayFabLogin::AcceptLogin(std::shared_ptr<const LoginResult> result) {
    m_LoginRetryWait = 0;
    m_LoginRetryCountdown = 0;
    m_LoginFailTryAgainAmount = 0;
    // Two tries can overlap, as when a restart begins one during a retry. The second has nothing to add.
    if (result->playerId == m_PlayerPlayFabID)
        return;
    m_PlayerPlayFabID = result->playerId;
    KeepPlayLease(result->lease);
    // A backend that keeps no lease names no holder: the shop is this device's, as it always was.
    if (!m_PlayLease.isHeld && m_PlayLease.holderKind.empty() && m_PlayLease.holderSeen == 0)
        m_PlayLease.isHeld = true;
    // The store or the device's id was lost, not the save: the gems that the backend last vouched for go on in the new
    // account. The record is read once the backend has answered, and then holds them.
    if (const std::string voucher = Preferences::GetString(kGemVoucherKey);
        result->newlyCreated && !voucher.empty() && !IsStartFromSavePending())
        Preferences::SetString(kStartVoucherKey, voucher);
    CEventManager::QueueEvent(CFabEvent_LoginSuccess(std::move(result)));
    // While another device plays the shop, this one asks nothing of the backend but the lease.
    if (HoldsPlayLease())
        BeginPlay();
}

void PlayFabLogin::BeginPlay() {
    if (IsStartFromSavePending())
        SendStartFromSave();
    PF_LoginSuccessAll();
}

// The first try never creates an account, so a new player always comes through here once.
void PlayFabLogin::OnDeviceLoginFailed(const BackendErrorPtr& error, EIdentityKind kind) {
    const float wait = TakeRetryWait(m_LoginRetryWait);
    const bool isRefused = error->status == BackendError::kStatusRefused;
    // A missing network is reported once only: every further report would restart a game that is played offline.
    if (kind == EIdentityKind::IosDevice && (isRefused || wait == 0))
        CEventManager::QueueEvent(CFabEvent_ReconnectLogin(true));
    else if (isRefused)
        CEventManager::QueueEvent(CFabEvent_LoginFailed(error));

    if (wait > 0)
        m_LoginRetryCountdown = wait;
    else
        StartLogin(true);
}

// Sent again after a failure, or after a kill with the next login, until it is answered for good. The backend takes
// the right to start from a save with the call that pays, so a try whose answer was lost and the one after it pay
// once.
void PlayFabLogin::SendStartFromSave() {
    m_StartRetryCountdown = 0;
    const auto settle = [this](const std::string& outcome) {
        Log::Info("The new account's start from the save is settled: {}", outcome);
        Preferences::DeleteKey(kStartVoucherKey);
        m_StartRetryWait = 0;
        m_StartRetryCountdown = 0;
        if (m_SuccessGetServerTimeNow && !m_FinishGetUserReadOnlyData)
            GetUserReadOnlyData(m_PlayerPlayFabID);
    };
    const auto retry = [this] {
        m_StartRetryCountdown = std::max(TakeRetryWait(m_StartRetryWait), kFirstRetryWaitSeconds);
    };
    const auto onResult = [settle, retry](const std::shared_ptr<const FunctionResult>& result) {
        if (result && result->value)
            settle(*result->value + " gems");
        else
            retry();
    };
    const auto onError = [settle, retry](const BackendErrorPtr& error) {
        if (IsSettledForGood(*error))
            settle(error->Report());
        else
            retry();
    };
    using D = deal::StartFromSave;
    Backend().Call<contract::CallFunction>(
        {std::string(D::kName), {D::kVoucher(Preferences::GetString(kStartVoucherKey))}},
        MakeReply<FunctionResult>(Guarded(this, onResult), Guarded(this, onError)));
}

void PlayFabLogin::EvaluateStartFromSaveRetry() {
    if (m_StartRetryCountdown <= 0)
        return;
    m_StartRetryCountdown -= Time::Delta();
    if (m_StartRetryCountdown <= 0 && PlayerLoginIsValid() && IsStartFromSavePending())
        SendStartFromSave();
}

void PlayFabLogin::EvaluateLoginRetry() {
    if (m_LoginRetryCountdown <= 0)
        return;
    m_LoginRetryCountdown -= Time::Delta();
    if (m_LoginRetryCountdown <= 0)
        StartLogin(true);
}

void PlayFabLogin::OnCustomLoginFailed(const BackendErrorPtr& error) {
    if (m_LoginFailTryAgainAmount <= 0) {
        ++m_LoginFailTryAgainAmount;
        StartLogin(true);
    } else if (error->status == BackendError::kStatusRefused) {
        m_LoginFailTryAgainAmount = 0;
        CEventManager::QueueEvent(CFabEvent_LoginFailed(error));
    } else {
        m_LoginRetryCountdown = std::max(TakeRetryWait(m_LoginRetryWait), kFirstRetryWaitSeconds);
    }
}

void PlayFabLogin::GameServiceSignInSuccess(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    m_SignedInGameService = true;
    StartLoginWithGameService(serverAuthCode, credentials);
}

void PlayFabLogin::GameServiceSignInFailed() {
    m_SignedInGameService = false;
    StartLogin(false);
}

void PlayFabLogin::StartLoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    if (PlayerLoginIsValid() || !m_OfflineMode)
        PF_LoginWithGameService(serverAuthCode, credentials);
    else
        m_FinishedAllDataLoading = true;
}

void PlayFabLogin::PF_LoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    if (!Application::IsMobile()) {
        PF_Login(true);
        return;
    }
    m_RestartGameAfterSignIn = PlayerLoginIsValid();
    const auto onSuccess = [this](const Login& login) {
        m_ProfileLoginRetryWait = 0;
        SetSignInMethod(ESignInMethod::GameService);
        // Kept before any restart, which signs in again with it.
        if (GameServices* services = Service<GameServices>::Find(); services && !login->profileToken.empty())
            services->Proven(login->profileToken);
        if (std::exchange(m_RestartGameAfterSignIn, false)) {
            ForgetLogin();
            GameLife::RestartGame();
        } else {
            AcceptLogin(login);
        }
    };
    const bool isIos = Application::m_DeviceKind == EDeviceKind::Ios;
    SendLogin(
        {isIos ? EIdentityKind::IosGameService : EIdentityKind::AndroidGameService, serverAuthCode, credentials.proof},
        false, Guarded(this, onSuccess),
        Guarded(this, [this, serverAuthCode, credentials, login = m_LoginSerial](const BackendErrorPtr& error) {
            // No answer, or a busy server's: the player has signed in, and the device's own account is another shop,
            // so the login is asked again as it was, until it or another is answered, for as long as the sign-in
            // lasts.
            if (error->status >= BackendError::kStatusFault) {
                Log::Info("The login with the game services is asked again: {}", error->Report());
                const float pause = std::max(TakeRetryWait(m_ProfileLoginRetryWait), kFirstRetryWaitSeconds);
                After(pause, [this, serverAuthCode, credentials, login] {
                    if (login == m_LoginSerial && !PlayerLoginIsValid() && m_SignedInGameService &&
                        GameServiceManager::IsAuthenticated())
                        PF_LoginWithGameService(serverAuthCode, credentials);
                });
                return;
            }
            // A profile turned away is asked for again, and linked once proven: the device's own account goes on.
            if (GameServiceManager::TakeProfileRefusal(error->code))
                m_SignedInGameService = false;
            PF_Login(false);
        }));
}

void PlayFabLogin::PF_LinkGameService(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    if (Application::m_DeviceKind == EDeviceKind::Ios)
        PF_LinkApple(serverAuthCode, credentials);
    else
        PF_LinkGoogle(serverAuthCode, credentials);
}

void PlayFabLogin::PF_LinkGoogle(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    LinkGameService({EIdentityKind::AndroidGameService, serverAuthCode, credentials.proof});
}

void PlayFabLogin::PF_LinkApple(const std::string& serverAuthCode, const ServerCredentials& credentials) {
    LinkGameService({EIdentityKind::IosGameService, serverAuthCode, credentials.proof});
}

void PlayFabLogin::ForceLinkAndroidDevice() {
    LinkDevice(EIdentityKind::AndroidDevice, true);
}

void PlayFabLogin::ForceLinkIOSDevice() {
    LinkDevice(EIdentityKind::IosDevice, true);
}

void PlayFabLogin::LinkDeviceIfNew(const AccountInfo& account) {
    if (!Application::IsMobile())
        return;
    const Identity device = OwnIdentity();
    if (device.id != (device.kind == EIdentityKind::IosDevice ? account.iosDeviceId : account.androidDeviceId))
        LinkDevice(device.kind, false, account.displayName);
}

void PlayFabLogin::LogoutAndRestart() {
    // The next login replaces the local state with a cloud copy, which would lose whatever was played since the last
    // save. It goes at once, under this login, whatever copy is on its way.
    PlayFabSaveData::m_IsLeaving = true;
    PlayFabSaveData::SaveCloudData();
    PlayFabSaveData::m_IsLeaving = false;
    CPlayerData::m_CanCloudLoad = true;
    ForgetLogin();
    Backend().ForgetCredentials();
    GameLife::RestartGame();
}

void PlayFabLogin::ForgetLogin() {
    // What this account's shop has asked to send goes now, before another login's answers can come.
    PlayFabSaveData::SendWaitingCopy();
    m_PlayerPlayFabID.clear();
    m_PlayLease = {};
    m_IsAskingForLease = false;
    m_HasShopMoved = false;
    m_IsLeaseCallInFlight = false;
    m_IsHandingOver = false;
    // The answers still in flight are dropped from here on, so nothing may go on waiting for one.
    ++m_LoginSerial;
    m_AttemptToGetServerTime = false;
    m_IsGettingServerTime = false;
    m_IsSubmittingPoints = false;
    m_CanGetGlobalLeaderboard = true;
}

void PlayFabLogin::CPlayer_OnReconnectLogin(const CFabEvent_ReconnectLogin& event) {
    if (event.m_PromptNoConnectionScreen)
        return;
    if (m_SignedInGameService)
        GameServiceManager::LoadExternalAuthenticationCredentials();
    else
        StartLogin(false);
}

} // namespace ff
