// The backend's answers about the connection, the login and the player's account.
#pragma once

#include "core/events/CEventManager.h"
#include "core/events/RewardEvents.h"
#include "platform/Handle.h"
#include "platform/backend/BackendRecords.h"

#include <memory>
#include <string>
#include <utility>

namespace ff {

// Plain records that bring the backend's answers to the handlers the event bus holds for their
// exact type. They have no behaviour: a constructor moves its arguments into the fields, and
// handlers read them through a const reference. Larger payloads travel as shared pointers to
// const, so a queued record keeps its result alive until delivery, and the handlers of one record
// read the same object without altering it for the next. Records without fields say all they have
// to say by their type.
class SceneObject;

struct CFabEvent_LoginSuccess : CEvent {
    // Explicit, so a bare result never turns into a record by itself. `QueueEvent` deduces the
    // record type from its argument, and the sender has to name it.
    explicit CFabEvent_LoginSuccess(std::shared_ptr<const LoginResult> result) : m_Result(std::move(result)) {}

    std::shared_ptr<const LoginResult> m_Result;
};

struct CFabEvent_LoginFailed : CEvent {
    explicit CFabEvent_LoginFailed(std::shared_ptr<const BackendError> error) : m_Error(std::move(error)) {}

    std::shared_ptr<const BackendError> m_Error;
};

/// The connection is lost.
struct CFabEvent_ReconnectLogin : CEvent {
    explicit CFabEvent_ReconnectLogin(bool promptNoConnectionScreen)
        : m_PromptNoConnectionScreen(promptNoConnectionScreen) {}

    bool m_PromptNoConnectionScreen;
};

/// The connection works.
struct CFabEvent_ReconnectSuccess : CEvent {};

struct CFabEvent_LinkGameServiceCallback : CEvent {
    explicit CFabEvent_LinkGameServiceCallback(bool isSuccess) : m_IsSuccess(isSuccess) {}

    bool m_IsSuccess;
};

/// The device belongs to another account: ask whether to move the link. Either shop's name is empty when unknown.
struct CFabEvent_DeviceAlreadyLinkedPrompt : CEvent {
    CFabEvent_DeviceAlreadyLinkedPrompt(std::string otherShop, std::string thisShop)
        : m_OtherShop(std::move(otherShop)), m_ThisShop(std::move(thisShop)) {}

    std::string m_OtherShop;
    std::string m_ThisShop;
};

struct CFabEvent_GameServiceAlreadyLinkedPrompt : CEvent {};

struct CFabEvent_UpdateDisplayNameStatus : CEvent {
    explicit CFabEvent_UpdateDisplayNameStatus(bool isSuccess, std::shared_ptr<const BackendError> error = nullptr)
        : m_IsSuccess(isSuccess), m_Error(std::move(error)) {}

    bool m_IsSuccess;
    // Null when the sender passes only the flag, which the constructor allows for a failure too.
    // Test the pointer itself before reading it, not `m_IsSuccess`.
    std::shared_ptr<const BackendError> m_Error;
};

// The bus looks handlers up by the record's own type, so one registered for `CallAnswer` is not
// called for this record.
struct CFabEvent_Server_DeleteAccountCallback : CallAnswer {
    explicit CFabEvent_Server_DeleteAccountCallback(bool isCancelDelete) : m_IsCancelDelete(isCancelDelete) {}

    bool m_IsCancelDelete;
};

struct CFabEvent_DisplayError : CEvent {
    explicit CFabEvent_DisplayError(std::shared_ptr<const BackendError> error) : m_Error(std::move(error)) {}

    std::shared_ptr<const BackendError> m_Error;
};

struct CFabEvent_GetPlayerProfileSuccess : CEvent {
    explicit CFabEvent_GetPlayerProfileSuccess(std::shared_ptr<const PlayerProfile> playerProfile)
        : m_PlayerProfile(std::move(playerProfile)) {}

    std::shared_ptr<const PlayerProfile> m_PlayerProfile;
};

struct CFabEvent_GetAccountInfoSuccess : CEvent {};

/// The account's age has put the player in a user segment (`CPlayerData::m_UserSegmentIndex`), for analytics to hear.
/// It is delivered at once with `OnNotify`.
struct CFabEvent_UserSegmentKnown : CEvent {};

/// A message that the server pushed to this player.
struct CFabEvent_SendCustomMessage : CEvent {
    explicit CFabEvent_SendCustomMessage(std::string message) : m_Message(std::move(message)) {}

    std::string m_Message;
};

struct CFabEvent_GetNewsUpdate : CEvent {
    explicit CFabEvent_GetNewsUpdate(std::shared_ptr<const TitleNewsResult> news) : result(std::move(news)) {}

    std::shared_ptr<const TitleNewsResult> result;
};

struct CFabEvent_GetOtherUserReadOnlyDataCallback : CEvent {
    CFabEvent_GetOtherUserReadOnlyDataCallback(bool isSuccess, std::string playFabID,
                                               std::shared_ptr<const UserDataResult> result, Handle<SceneObject> caller)
        : m_IsSuccess(isSuccess), m_PlayFabID(std::move(playFabID)), m_Result(std::move(result)),
          m_Caller(std::move(caller)) {}

    bool m_IsSuccess;
    std::string m_PlayFabID;
    std::shared_ptr<const UserDataResult> m_Result;
    // Whoever asked, held weakly: it may be gone by the time the queued record is delivered, so
    // check it before use. The record goes to the handlers of this type alike, and this field lets
    // one tell its own answer from another's.
    Handle<SceneObject> m_Caller;
};

struct CFabEvent_GetUserReadOnlyDataSpecificCallback : CEvent {
    CFabEvent_GetUserReadOnlyDataSpecificCallback(bool isSuccess, std::string playFabID, std::string dataName,
                                                  std::string stringData, int intData)
        : m_IsSuccess(isSuccess), m_PlayFabID(std::move(playFabID)), m_DataName(std::move(dataName)),
          m_StringData(std::move(stringData)), m_IntData(intData) {}

    bool m_IsSuccess;
    std::string m_PlayFabID;
    std::string m_DataName;
    std::string m_StringData;
    // Travels beside `m_StringData` in the same record, with no flag to say which of the two
    // applies; `m_DataName` is what a handler has to go by.
    int m_IntData;
};

} // namespace ff
