// The record that the server holds for the player: balances, counters, event progress, a gem grant and one command.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Grants.h"
#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PushedCommand.h"
#include "core/events/AccountEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/backend/Deals.h"
#include "platform/backend/RecordKeys.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Label.h"

namespace ff {
namespace {

using Answer = std::shared_ptr<const UserDataResult>;

// The full read and the newsletter check both look for the command under this one key.
constexpr const char* kCommandKey = recordkey::kCommand;

// What GetUserReadOnlyData asks for. A key that ApplyValues reads but that is missing here would
// look absent in the answer, so its field would keep its old value or fall back to zero.
const Strings kRecordKeys = {
    recordkey::kCoins,
    recordkey::kGems,
    recordkey::kTotalGems,
    recordkey::kTotalCoins,
    recordkey::kHasRated,
    recordkey::kCanClaimDaily,
    recordkey::kMegaBlasts,
    recordkey::kDailyLogins,
    recordkey::kDailyLoginsLast,
    recordkey::kDailyLoginsAverage,
    recordkey::kSeason,
    recordkey::kLastMonthRank,
    recordkey::kLastMonthRankDebug,
    recordkey::kIsDeleting,
    recordkey::kEvent,
    recordkey::kLastEvent,
    recordkey::kEventPoints,
    recordkey::kEventClaimed,
    recordkey::kGemGrant,
    PlayFabLogin::kGemVoucherKey,
    kCommandKey,
    recordkey::kMessage,
};

// Null stands for both a failed answer and an absent key. The pointer leads into the answer's own
// data, so it must not outlive the answer.
const std::string* Find(const Answer& answer, std::string_view key) {
    if (!answer)
        return nullptr;
    const auto found = answer->data.find(key);
    return found == answer->data.end() ? nullptr : &found->second;
}

void ApplyValues(const Answer& record) {
    // The fallback covers an absent key, not a bad text: a key that is there goes through
    // IntOrZero whatever it holds.
    const auto number = [&](std::string_view key, int absent) {
        const std::string* text = Find(record, key);
        return text ? IntOrZero(*text) : absent;
    };
    // The field is its own fallback, so a key that the server leaves out keeps the value that the
    // device has.
    const auto read = [&](std::string_view key, int& field) { field = number(key, field); };
    // Only the number 1 means true: a 0 or a 2 clears the flag, while an absent key leaves it as
    // it was.
    const auto readFlag = [&](std::string_view key, bool& field) { field = number(key, field ? 1 : 0) == 1; };

    // Kept on the device, for a new account to take up should the backend ever lose this one.
    if (const std::string* voucher = Find(record, PlayFabLogin::kGemVoucherKey))
        Preferences::SetString(PlayFabLogin::kGemVoucherKey, *voucher);
    read(recordkey::kGems, CPlayerData::m_GemAmount);
    // Announced only when the server sent a balance, and after the read above, so that the event
    // carries the new one.
    if (Find(record, recordkey::kGems))
        CEventManager::QueueEvent(CEventPlayer_SetGem(CPlayerData::m_GemAmount));
    read(recordkey::kTotalGems, CPlayerData::m_TotalGemAdd);
    read(recordkey::kSeason, CPlayerData::m_LeaderboardVersion);
    read(recordkey::kLastMonthRank, CPlayerData::m_LeaderboardLastMonthRanking);
    read(recordkey::kLastMonthRankDebug, CPlayerData::m_LeaderboardLastMonthRankingDebug);
    read(recordkey::kDailyLogins, CPlayerData::m_DailyLoginCount);
    read(recordkey::kDailyLoginsLast, CPlayerData::m_LastDailyLoginCount);
    read(recordkey::kDailyLoginsAverage, CPlayerData::m_AverageDailyLoginCount);
    readFlag(recordkey::kIsDeleting, CPlayerData::m_IsDeletingAccount);
    // These four fall back to zero instead of keeping their value: without a key, progress from an
    // earlier event must not live on.
    CPlayerData::m_CurrentSpecialEventIndex = number(recordkey::kEvent, 0);
    CPlayerData::m_LastSpecialEventIndex = number(recordkey::kLastEvent, 0);
    CPlayerData::m_EventPoint1 = number(recordkey::kEventPoints, 0);
    CPlayerData::m_EventPoint2 = number(recordkey::kEventClaimed, 0);
    read(recordkey::kCoins, CPlayerData::m_CoinAmount);
    read(recordkey::kTotalCoins, CPlayerData::m_TotalCoinAmount);
    read(recordkey::kMegaBlasts, CPlayerData::m_MegaBlastCount);
    // The record can set this but not take it back: a rating known on the device stays true when
    // the server still says 0.
    CPlayerData::m_HasRatedGame |= number(recordkey::kHasRated, 0) == 1;
    readFlag(recordkey::kCanClaimDaily, PlayFabLogin::m_CanClaimDailyReward);
}

void ApplyGemGrant(const Answer& record) {
    const std::string* text = Find(record, recordkey::kGemGrant);
    if (!text)
        return;
    // ParseInt keeps unreadable text apart from a real 0. "50" gives 50 gems, "0" is passed over
    // quietly, and "abc" or "-5" is logged and cleared.
    const std::optional<int> grant = ParseInt(*text);
    // Left there, a grant that is no count of gems would be read at every login and never cleared.
    if (!grant || *grant < 0) {
        Log::Warning("Cleared a gem grant that is no count of gems: \"{}\"", *text);
        PlayFabLogin::ResetCustomGemAdd();
        return;
    }
    const int gems = *grant;
    // Zero is what ResetCustomGemAdd writes, so a grant that was paid out earlier ends here
    // without another call to the server.
    if (gems == 0)
        return;
    // ApplyValues has already queued the balance from this same record, so the grant is queued
    // after it and is not part of it.
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(gems, false));
    CEventManager::QueueEvent(CEventPlayer_AddGem(gems, false));
    PlayFabLogin::ResetCustomGemAdd();
}

// The command is cleared whatever came of it, so one that RunPushedCommand ignores as unknown or
// out of range does not come back at the next login.
void RunAndClear(const std::string& command) {
    RunPushedCommand(command);
    PlayFabLogin::SetCustomCall({});
}

void ShowErrorReport(const BackendErrorPtr& error) {
    if (Label* label = PlayFabLogin::Instance()->m_Text)
        label->SetText(error->Report());
}

// When the start from the save is pending or the login is not valid, nothing is sent and neither
// handler runs. Callers must not count on an answer; for the full read, the gate's repeated asking
// makes up for it.
void ReadRecord(const std::string& playerId, const Strings& keys, std::function<void(Answer)> onAnswer,
                ErrorHandler onError = {}) {
    // A new account's first read of its own record would end its right to start from the save.
    if (playerId == PlayFabLogin::m_PlayerPlayFabID && PlayFabLogin::IsStartFromSavePending()) {
        Log::Info("The record is read once the start from the save is settled");
        return;
    }
    if (PlayFabLogin::PlayerLoginIsValid()) {
        Backend().Call<contract::GetUserData>({EUserData::ReadOnly, playerId, keys},
                                              MakeReply<UserDataResult>(std::move(onAnswer), std::move(onError)));
    }
}

} // namespace

void PlayFabLogin::GetUserReadOnlyData(const std::string& playfabID) {
    // After a restart two reads can be in flight, both with the same grant and command. Only the later one counts.
    const auto apply = [read = ++m_RecordReadCount](const Answer& record) {
        // If read 8 goes out while read 7 is still under way, the answer to 7 finds the counter at
        // 8 and is dropped, so its grant is not paid twice.
        if (!record || read != m_RecordReadCount)
            return;
        ApplyValues(record);
        // Coming back is how a player takes back the wish to have the account deleted.
        if (CPlayerData::m_IsDeletingAccount)
            Server_MarkDeletion(true);
        ApplyGemGrant(record);
        const std::string* command = Find(record, kCommandKey);
        // Only parked here, since the cloud copy may still be loading. A record without a command
        // also empties what an earlier read had parked.
        m_PendingCommand = command ? std::optional(*command) : std::nullopt;
        OnFinishGetUserReadOnlyData();
    };
    // An error leaves m_FinishGetUserReadOnlyData false, so the gate stays shut and
    // AskForMissingAnswers sends the read again.
    ReadRecord(playfabID, kRecordKeys, apply, ShowErrorReport);
}

// After each save, so that the voucher that the device keeps counts the gems of this game too.
void PlayFabLogin::RenewGemVoucher() {
    // This read leaves m_RecordReadCount alone, so it does not cancel a full read under way. If it
    // fails, the device keeps the voucher that it has.
    ReadRecord(m_PlayerPlayFabID, {kGemVoucherKey}, [](const Answer& record) {
        if (const std::string* voucher = Find(record, kGemVoucherKey))
            Preferences::SetString(kGemVoucherKey, *voucher);
    });
}

// The record and the cloud copy can arrive in either order. Each side raises its own flag and
// checks the other's, so the later one starts OnRecordAndCloudLoaded.
void PlayFabLogin::OnFinishGetUserReadOnlyData() {
    m_FinishGetUserReadOnlyData = true;
    if (PlayFabSaveData::m_CloudLoadDataComplete)
        OnRecordAndCloudLoaded();
}

void PlayFabLogin::OnLoadCloudDataComplete() {
    if (m_FinishGetUserReadOnlyData)
        OnRecordAndCloudLoaded();
}

// The exchange empties m_PendingCommand before the command runs, so a second pass through here,
// after another cloud load for instance, does not run it again.
void PlayFabLogin::OnRecordAndCloudLoaded() {
    // The command and the grants have waited until now because a restore would overwrite what they give.
    if (const auto command = std::exchange(m_PendingCommand, std::nullopt))
        RunAndClear(*command);
    SettleGrants();
    CheckGlobalLeaderboardVersion();
}

// The flag is one of the gate's conditions. While it is down, AskForMissingAnswers may call this
// again, so Grants::Settle can be started more than once in one loading.
void PlayFabLogin::SettleGrants() {
    Grants::Settle([] { m_FinishSettleGrants = true; });
}

void PlayFabLogin::SetCustomCall(const std::string& customString) {
    using D = deal::SetCustomCall;
    CallFunction(std::string(D::kName), {D::kCommand(customString)});
}

void PlayFabLogin::ResetCustomGemAdd() {
    if (PlayerLoginIsValid()) {
        Backend().Call<contract::RunScript>(
            {"SetCustomGemAdd", {{"playerID", m_PlayerPlayFabID}, {"customGemAdd", std::string("0")}}},
            MakeReply<FunctionResult>());
    }
}

// Acts on the newsletter command alone. Another command stays in the record for the full read,
// which holds it back until the cloud copy is loaded.
void PlayFabLogin::CheckNewsletterReward() {
    const auto apply = [](const Answer& answer) {
        if (const std::string* command = Find(answer, kCommandKey); command && *command == kNewsletterRewardCommand)
            RunAndClear(*command);
    };
    ReadRecord(m_PlayerPlayFabID, {kCommandKey}, apply, ShowErrorReport);
}

void PlayFabLogin::GetUserReadOnlyDataSpecific(const std::string& playfabID, const std::string& dataName) {
    // Captures copies, because the answer comes after this method has returned and its reference
    // parameters may be gone.
    const auto announce = [=](const Answer& answer) {
        const std::string* found = Find(answer, dataName);
        const std::string text = found ? *found : std::string();
        CEventManager::QueueEvent(CFabEvent_GetUserReadOnlyDataSpecificCallback(found != nullptr, playfabID, dataName,
                                                                                text, IntOrZero(text)));
    };
    // A failed read takes the same path with a null answer, so the listeners hear "not found"
    // instead of waiting on.
    ReadRecord(playfabID, {dataName}, announce, [announce](const BackendErrorPtr&) { announce(nullptr); });
}

void PlayFabLogin::GetOtherUserReadOnlyData(const std::string& playfabID, const std::string& key, SceneObject* caller) {
    GetOtherUserReadOnlyData(playfabID, Strings{key}, caller);
}

void PlayFabLogin::GetOtherUserReadOnlyData(const std::string& playfabID, const Strings& keys, SceneObject* caller) {
    // Unlike the read of a single named value above, a failure is not announced here, so an asker
    // must cope with hearing nothing.
    ReadRecord(playfabID, keys, [playfabID, asker = Handle<SceneObject>(caller)](const Answer& answer) {
        if (answer)
            CEventManager::QueueEvent(CFabEvent_GetOtherUserReadOnlyDataCallback(true, playfabID, answer, asker));
    });
}

} // namespace ff
