// The game's link to its backend: the login, the loading gate, the server's clock, the record that the server holds
// for the player, and the cloud calls. Each topic has a source file of its own.
//
// Without a valid login a request is not sent and raises nothing.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/EMonsterType.h"
#include "core/enums/ProgressEnums.h"
#include "core/enums/ServiceEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/Time.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/RecordKeys.h"

#include <memory>
#include <string>

namespace ff {

class Label;
struct CEventPlayer_GameDataFinishLoaded;
struct CFabEvent_ReconnectLogin;

/// The values of the preference "SignInMethod".
enum class ESignInMethod { GameService = 0, DeviceId = 1, CustomId = 2 };

class PlayFabLogin final : public CSingleton<PlayFabLogin> {
public:
    /// The record's key, and the preference, of the gem balance that the backend last signed.
    static constexpr const char* kGemVoucherKey = recordkey::kGemVoucher;
    /// The voucher that a new account is to start from, kept until the backend has answered for it for good.
    static constexpr const char* kStartVoucherKey = "StartFromSaveVoucher";
    /// The account's record is not read meanwhile: the first read ends its right to start from a save.
    static bool IsStartFromSavePending();

    // Login and linking

    static bool PlayerLoginIsValid() { return !m_PlayerPlayFabID.empty(); }
    void StartLogin(bool createAccount);
    /// Logs in with the device's id.
    void PF_Login(bool createAccount);
    void GameServiceSignInSuccess(const std::string& serverAuthCode, const ServerCredentials& credentials);
    void GameServiceSignInFailed();
    void StartLoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    void PF_LoginWithGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void PF_LinkGameService(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void PF_LinkGoogle(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void PF_LinkApple(const std::string& serverAuthCode, const ServerCredentials& credentials);
    static void ForceLinkAndroidDevice();
    static void ForceLinkIOSDevice();
    static void LogoutAndRestart();
    /// No key chain is connected, so these do nothing and `m_SaveUUID` stays empty.
    void LoadKeyChainID() {}
    void SaveKeyChainID() {}
    void DeleteKeyChainID() {}
    static ESignInMethod SignInMethod();
    static void SetSignInMethod(ESignInMethod method);

    static inline std::string m_PlayerPlayFabID;
    /// The account's play lease as the backend last told it, with the cloud copy's newest version: from the login,
    /// and from each answer about the lease since. Its `holderSeen` is on this device's clock.
    static inline PlayLease m_PlayLease;
    /// Keeps what the backend told of the lease, with the time the holder last called put on this device's clock.
    static void KeepPlayLease(const PlayLease& lease);
    /// While another device holds the lease the gate waits, and nothing but the lease is asked of the backend.
    static bool HoldsPlayLease() { return m_PlayLease.isHeld; }
    /// Play here: asks for the lease each second until it is this device's, and then opens the shop.
    static void AskForPlayLease();
    /// Play here is waiting for the other device to hand the shop over.
    static inline bool m_IsAskingForLease = false;
    /// The shop moved to another device while it played here, and stays stopped until Play here.
    static inline bool m_HasShopMoved = false;
    /// A change was refused because another device plays the shop now.
    static void OnPlayLeaseLost();
    static inline std::string m_PlayerEntityID;
    /// Counts logouts, so that a late answer to an earlier login can be told apart.
    static inline int m_LoginSerial = 0;
    static inline bool m_HasLogin = false;
    static inline bool m_SignedInGameService = false;
    /// A login request then only marks the loading as finished.
    bool m_OfflineMode = false;
    /// What a desktop and an iOS device log in with. While one is empty, the device's id takes its place.
    std::string m_CustomLoginID;
    std::string m_SaveUUID;
    /// Optional. Shows why the server's record could not be read.
    Handle<Label> m_Text;

    // The loading gate

    /// Sends the first wave of requests. The server's time then sends the second.
    void PF_LoginSuccessAll();
    void FinishGetServerTimeNow();
    /// Closes the gate and asks for everything again.
    void RestartGame();
    void CloseGate();

    static constexpr int m_LoadingSuccessMaxCount = 8;
    static inline int m_LoadingSuccessCount = 0;
    static inline bool m_FinishedAllDataLoading = false;
    /// A restart found no login, so the main menu has to sign in again.
    static inline bool m_IsRestarting = false;

    // The server's clock

    static void GetServerTimeNow();
    static void GetGameStartTimestamp();
    /// The time away is measured from the last call of this. A save that can't make it, as while the shop plays
    /// offline, counts the time played since instead, which the next reading of the time away leaves out.
    static void SetGameStartTimestamp();
    /// At the launch: play is counted from now on, after what the saves kept of it.
    static void BeginUnstampedPlay();
    void GetServerTimestamp();
    /// Reads "year:month:day:hour:minute:second". Anything else gives 1 January of the year 1.
    static UtcTime GetDateTimeFromString(const std::string& text);
    void OnReachNewDay();
    void OnReachNewMonth();

    static inline int m_CurrentDay = 0;
    static inline int m_CurrentMonth = 0;
    static inline bool m_CanClaimDailyReward = false;

    // The record that the server holds

    static void GetUserReadOnlyData(const std::string& playfabID);
    /// Asks for the voucher of the gems as they are now, and keeps it.
    static void RenewGemVoucher();
    /// The empty text clears the command that was just applied; "NewsletterReward" asks for that reward.
    static void SetCustomCall(const std::string& customString);
    static void ResetCustomGemAdd();
    static void OnFinishGetUserReadOnlyData();
    static void OnLoadCloudDataComplete();
    static void CheckNewsletterReward();
    static void GetUserReadOnlyDataSpecific(const std::string& playfabID, const std::string& dataName);
    static void GetOtherUserReadOnlyData(const std::string& playfabID, const std::string& key, SceneObject* caller);
    static void GetOtherUserReadOnlyData(const std::string& playfabID, const Strings& keys, SceneObject* caller);

    // Version, title data, account and connection

    static void GetGameVersion();
    static void GetGameTitleData();
    static void PF_GetAccountInfo(const std::string& playfabID);
    static void PF_GetPlayerProfile(const std::string& playfabID);
    void ReadTitleNews();
    /// Answered by CFabEvent_UpdateDisplayNameStatus.
    static void UpdateUserDisplayName(const std::string& name);
    /// Answered by CFabEvent_ReconnectSuccess or CFabEvent_ReconnectLogin. Needs no login.
    static void TestConnectionValid();
    static Routine CheckInternetConnection();

    static inline bool m_IsLatestGameVersion = false;
    static inline int m_PowerData = 0;
    static inline int m_ServerCurrentSpecialEventID = 0;
    static inline int m_ActiveSpecialEventID = 0;
    static inline std::string m_SpecialEventDataString;
    static inline std::string m_CountryCode;

    // Cloud calls. The result record carries the id that the call returns: pass it to AwaitAnswer.

    // Each one that charges or pays is a grant (Grants.h), which hands out its goods with the answer whether or not the
    // caller is still there. Their parameters beyond the backend's own name those goods.

    /// For one level of an upgrade.
    static RequestId Server_ValidateGemPurchase(int gemCost, EUpgradeType upgrade, int upgradeIndex, int fameCost);
    static RequestId Server_ValidateShopGoldPurchase(EShopItem item, const BigNumberValue& coins);
    static RequestId Server_ValidateShopPackPurchase(EShopItem item);
    static RequestId Server_FinishWatchGemAd();
    static RequestId Server_RateGame(bool isRateGame);
    static RequestId Server_ClaimDailyReward(bool isWatchAd);
    static RequestId Server_ValidateQuestCompleted(int questLevel, EQuestType quest);
    /// Leaves the updating overlay to the caller. `champion` is None for a place that earns gems only.
    static RequestId Server_ValidateMonthlyReward(int ranking, int version, EMonsterType champion);
    /// `index` is an ESpecialEventStep.
    static RequestId Server_SpecialEventDataUpdate(int value, int index, bool showUpdatingScreen);
    static RequestId Server_MarkDeletion(bool bCancelDelete);
    static RequestId Server_ValidateGoldPurchase(int goldCost);
    static RequestId Server_DiscordJoin();
    static void Server_AddMegablastCount();

    // The monthly leaderboard

    static void GetPlayerLeaderboardStat();
    /// Does nothing while an earlier submission is in flight; the points stay cached for the next one.
    static void Server_AddGlobalPoint(int amount);
    /// Always answered by CFabEvent_GetLeaderboardSuccess, from the cache during the cool-down.
    static void PF_GetGlobalLeaderboard();
    void EvaluateLeaderboardReset();
    /// Raises CFabEvent_ShowNewMonthLeaderboardScreen if a season has ended since the player last collected.
    static void CheckGlobalLeaderboardVersion();

    /// The points that the server reported at login.
    static inline int m_GlobalPointServer = 0;
    static inline bool m_CanGetGlobalLeaderboard = true;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

    void CPlayer_OnReconnectLogin(const CFabEvent_ReconnectLogin& event);
    void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

    void AcceptLogin(std::shared_ptr<const LoginResult> result);
    void OnDeviceLoginFailed(const BackendErrorPtr& error, EIdentityKind kind);
    void OnCustomLoginFailed(const BackendErrorPtr& error);
    void EvaluateLoginRetry();
    void SendStartFromSave();
    void EvaluateStartFromSaveRetry();
    static void ForgetLogin();
    static void LinkDeviceIfNew(const AccountInfo& account);
    void EvaluateGate();
    /// The heartbeat while the shop plays, and the asks of Play here.
    void EvaluatePlayLease();
    void SendLease(ELeaseAction action);
    void OnLeaseAnswer(ELeaseAction action, const PlayLease& lease);
    /// Another device asked for the shop: the last copy goes, then the lease.
    void HandOver();
    static void StopShop();
    /// The gate goes on once this device holds the lease.
    void BeginPlay();
    void AskForMissingAnswers();
    static void OnRecordAndCloudLoaded();
    static void SettleGrants();
    static void ApplyServerTimestamp(const std::string& text);
    static void ApplyGameVersion(const std::string& text);
    static void ApplyTitleData(const std::string& text);

    /// Seconds.
    static constexpr float m_ReLoginTime = 7;
    static constexpr float m_NewsGetTime = 300;

    /// The game-services login in flight began under another login.
    static inline bool m_RestartGameAfterSignIn = false;
    int m_LoginFailTryAgainAmount = 0;
    /// Seconds until a failed device login is tried again; none is due at 0 or below.
    float m_LoginRetryCountdown = 0;
    /// The pause after the next failure. It doubles each time.
    float m_LoginRetryWait = 0;
    /// The same for StartFromSave.
    float m_StartRetryCountdown = 0;
    float m_StartRetryWait = 0;
    /// The same for a login with the game services that got no answer.
    float m_ProfileLoginRetryWait = 0;
    /// Seconds since the last login attempt, since the last news, and that the gate has waited on a valid login.
    float m_ReLoginTimer = 0;
    float m_NewsGetTimer = 0;
    float m_GateWaitTimer = 0;
    /// When the last call about the lease went, and whether its answer is still to come.
    static inline UtcTime m_LeaseCalledAt;
    static inline bool m_IsLeaseCallInFlight = false;
    static inline bool m_IsHandingOver = false;

    // The gate's conditions, beside the login and the cloud load.
    static inline bool m_SuccessGetServerTime = false;
    static inline bool m_SuccessGetServerTimeNow = false;
    static inline bool m_FinishGetUserReadOnlyData = false;
    static inline bool m_FinishGetGameVersion = false;
    static inline bool m_FinishGetPlayerLeaderboardStat = false;
    /// The grants that the backend served and the save may lack have been handed out (see Grants.h).
    static inline bool m_FinishSettleGrants = false;

    // Requests in flight.
    static inline bool m_AttemptToGetServerTime = false;
    static inline bool m_IsGettingServerTime = false;
    static inline bool m_IsSubmittingPoints = false;
    static inline int m_RecordReadCount = 0;

    static inline bool m_IsQueueNextDayCall = false;
    static inline std::optional<std::string> m_PendingCommand;
    static inline std::shared_ptr<const LeaderboardResult> m_GlobalLeaderboardCachedData;
    /// Seconds before the board may be fetched again, and how many of them have passed.
    float m_GlobalLeaderboardGetResetTime = 30;
    float m_GlobalLeaderboardGetResetTimer = 0;
};

} // namespace ff
