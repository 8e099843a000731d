// Records reserved for registered accounts, challenges between friends and a chat. Nothing raises or handles them.
#pragma once

#include "core/events/CEvent.h"
#include "platform/backend/BackendRecords.h"

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ff {

// ---- The account

struct CFabEvent_FinishUpdateTagClankData : CEvent {};
struct CFabEvent_LogoutSuccess : CEvent {};

// The record is shared, not copied: the event keeps it alive, and copies of the event add owners
// to the same object.
struct CFabEvent_RegisterSuccess : CEvent {
    explicit CFabEvent_RegisterSuccess(std::shared_ptr<const RegisterResult> result) : m_Result(std::move(result)) {}
    std::shared_ptr<const RegisterResult> m_Result;
};

// The outcome is told by the type of the event, not by a flag, so a listener that must react to
// both outcomes has to handle this one and `CFabEvent_RegisterSuccess`.
struct CFabEvent_RegisterFailed : CEvent {
    explicit CFabEvent_RegisterFailed(std::shared_ptr<const BackendError> error) : m_Error(std::move(error)) {}
    std::shared_ptr<const BackendError> m_Error;
};

struct CFabEvent_EmailRecoverySent : CEvent {
    explicit CFabEvent_EmailRecoverySent(std::string playerEmail) : m_PlayerEmail(std::move(playerEmail)) {}
    std::string m_PlayerEmail;
};

// Holds the same kind of record as `CFabEvent_GetIDByDisplayNameSuccess`. Only the event's type
// tells the two apart, so a handler shared by both must keep track of which one it got.
struct CFabEvent_GetUserInfoSuccess : CEvent {
    explicit CFabEvent_GetUserInfoSuccess(std::shared_ptr<const AccountInfo> userInfo)
        : m_UserInfo(std::move(userInfo)) {}
    std::shared_ptr<const AccountInfo> m_UserInfo;
};

// Brings the whole account record rather than a bare id. The name that was looked up is not a
// field of its own here.
struct CFabEvent_GetIDByDisplayNameSuccess : CEvent {
    explicit CFabEvent_GetIDByDisplayNameSuccess(std::shared_ptr<const AccountInfo> userInfo)
        : m_UserInfo(std::move(userInfo)) {}
    std::shared_ptr<const AccountInfo> m_UserInfo;
};

// Three strings in a row, which the compiler can't tell apart: name, value, then player id. A call
// with ("level", "7", "abc") stores "7" as the value and "abc" as the id.
struct CFabEvent_GetCurrentUserDataSuccess : CEvent {
    CFabEvent_GetCurrentUserDataSuccess(std::string dataName, std::string dataValue, std::string playfabID)
        : m_DataName(std::move(dataName)), m_DataValue(std::move(dataValue)), m_PlayfabID(std::move(playfabID)) {}
    std::string m_DataName;
    std::string m_DataValue;
    std::string m_PlayfabID;
};

// Unlike the event for reading data, it names no player: it holds just the entry's name and value.
struct CFabEvent_SetUserDataSuccess : CEvent {
    CFabEvent_SetUserDataSuccess(std::string dataName, std::string dataValue)
        : m_DataName(std::move(dataName)), m_DataValue(std::move(dataValue)) {}
    std::string m_DataName;
    std::string m_DataValue;
};

// The event owns its list, unlike the events here that share a record: the argument is moved in,
// and copying the event copies every entry. An empty list is kept and is not marked as a failure.
struct CFabEvent_GetPlayerStatisticsSuccess : CEvent {
    explicit CFabEvent_GetPlayerStatisticsSuccess(std::vector<StatisticValue> statisticList)
        : m_StatisticList(std::move(statisticList)) {}
    std::vector<StatisticValue> m_StatisticList;
};

// One type serves both outcomes, so a listener must read the flag before it takes the step as
// done.
struct CFabEvent_FinishAddTutorialIndexCallback : CEvent {
    explicit CFabEvent_FinishAddTutorialIndexCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

struct CFabEvent_SetGenderCallback : CEvent {
    explicit CFabEvent_SetGenderCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}
    bool m_IsSuccess;
};

struct CEventUI_RenameClank : CEvent {
    explicit CEventUI_RenameClank(std::string name) : m_Name(std::move(name)) {}
    std::string m_Name;
};

// ---- Friends and chat

struct CFabEvent_ActivateChallengeDanceScreen : CEvent {
    explicit CFabEvent_ActivateChallengeDanceScreen(std::string playFabID) : m_PlayFabID(std::move(playFabID)) {}
    std::string m_PlayFabID;
};

struct CFabEvent_ActivateFriendRequestScreen : CEvent {
    explicit CFabEvent_ActivateFriendRequestScreen(std::string playFabID) : m_PlayFabID(std::move(playFabID)) {}
    std::string m_PlayFabID;
};

// A refusal arrives as this event too, with `m_CanJoin` false. Receiving it doesn't by itself mean
// that the joiner was let in.
struct CFabEvent_CreatorAcceptJoinerResult : CEvent {
    CFabEvent_CreatorAcceptJoinerResult(std::string joinerID, bool canJoin)
        : m_JoinerID(std::move(joinerID)), m_CanJoin(canJoin) {}
    std::string m_JoinerID;
    bool m_CanJoin;
};

struct CEventChat_PrivateMessage : CEvent {
    CEventChat_PrivateMessage(std::string sender, std::any message, std::string channelName)
        : m_Sender(std::move(sender)), m_Message(std::move(message)), m_ChannelName(std::move(channelName)) {}
    std::string m_Sender;
    // The content can be of any copyable type, and reading it takes a std::any_cast to exactly the
    // stored type. A string literal passed in is held as a const char*, not as a std::string, so a
    // cast to std::string would throw.
    std::any m_Message;
    std::string m_ChannelName;
};

struct CEventChat_FriendStatus : CEvent {};

} // namespace ff
