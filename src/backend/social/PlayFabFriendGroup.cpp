/*
 * Sends the social requests to the backend and turns their answers into queued events, so callers
 * get nothing back directly and listen for the event instead. A request either calls the backend
 * itself or goes through RunScript, which runs a named server script with text parameters. Both
 * check the login first and drop the request without an event if it fails. The class keeps no
 * state of its own: whatever an answer must be matched with, such as a player or group ID, travels
 * as a copy inside the reply handler.
 */
#include "backend/social/PlayFabFriendGroup.h"

#include "backend/calls/Requests.h"
#include "core/events/AccountEvents.h"
#include "core/events/SocialEvents.h"
#include "platform/Log.h"

namespace ff {
namespace {

// Checked when a request is made, not when its answer arrives, so an answer can still raise its
// event after the login has ended.
bool IsLoggedIn() {
    return PlayFabLogin::PlayerLoginIsValid();
}

/// Calls `announce` with the leading arguments and the result, if there is one.
template <class Result, class Announce, class... Arguments>
Reply<Result> Announcing(const ErrorHandler& onError, Announce announce, Arguments... arguments) {
    // Captures by value, because the answer may come after the caller's strings are gone. An
    // answer without a result calls neither `announce` nor `onError`, so no event follows. For
    // GetPlayerTags, `arguments` is the player ID and the call becomes
    // GetPlayerTagsSuccess(playfabID, result).
    const auto onResult = [=](const std::shared_ptr<const Result>& result) {
        if (result)
            announce(arguments..., result);
    };
    return MakeReply<Result>(onResult, onError);
}

// With no `onSuccess`, a script that succeeds raises no event; a caller who needs the new state
// has to request it.
void RunScript(const std::string& name, const Parameters& parameters, const ErrorHandler& onError,
               const std::function<void()>& onSuccess = {}) {
    if (!IsLoggedIn())
        return;
    const auto onResult = [onSuccess](const std::shared_ptr<const FunctionResult>& /*result*/) {
        // Calling an empty std::function throws, and most scripts here pass none.
        if (onSuccess)
            onSuccess();
    };
    Backend().Call<contract::RunScript>({name, parameters}, MakeReply<FunctionResult>(onResult, onError));
}

// Both scripts' parameters and the later announcement use the same friend ID. `requesterID` only
// goes to the server and isn't part of the event.
void RunFriendScript(const std::string& name, const std::string& requesterID, const std::string& friendID,
                     void (*announce)(const std::string&), const ErrorHandler& onError) {
    // The parameter names are part of the agreement with the server scripts, so a change here
    // needs the same change there.
    RunScript(name, {{"requesterPlayfabID", requesterID}, {"friendPlayfabID", friendID}}, onError,
              [=] { announce(friendID); });
}

} // namespace

void PlayFabFriendGroup::GetPlayerTags(const std::string& playfabID) {
    if (IsLoggedIn())
        Backend().Call<contract::GetPlayerTags>(
            {playfabID}, Announcing<PlayerTagsResult>(GetPlayerTagsFailed, GetPlayerTagsSuccess, playfabID));
}

// The ID is ignored and only the tag is sent. Success is silent, so the new tags show up only
// after another GetPlayerTags.
void PlayFabFriendGroup::AddPlayerTagServerCall(const std::string& /*playfabID*/, const std::string& tag) {
    RunScript("AddPlayerTagServerCall", {{"playerTagName", tag}}, PlayerTagFailed);
}

void PlayFabFriendGroup::RemovePlayerTagServerCall(const std::string& /*playfabID*/, const std::string& tag) {
    RunScript("RemovePlayerTagServerCall", {{"playerTagName", tag}}, PlayerTagFailed);
}

// Builds its own handlers instead of using Announcing, because the event takes two fields of the
// account and not the whole result.
void PlayFabFriendGroup::PF_GetAccountInfo(const std::string& displayName) {
    if (!IsLoggedIn())
        return;
    const auto onFound = [](const std::shared_ptr<const AccountInfo>& account) {
        if (!account)
            return;
        Log::Info("Got friend search account info: Name :{} ID : {}", account->displayName, account->playerId);
        CEventManager::QueueEvent(CFabEvent_FriendSearchIDResult(account->playerId, account->displayName));
    };
    // The error itself is dropped and no error event is raised. Listeners recognise a failed
    // search by the empty ID.
    const auto onError = [](const BackendErrorPtr&) {
        CEventManager::QueueEvent(CFabEvent_FriendSearchIDResult("", ""));
    };
    Backend().Call<contract::FindAccount>({displayName}, MakeReply<AccountInfo>(onFound, onError));
}

void PlayFabFriendGroup::GetFriendsList() {
    if (IsLoggedIn())
        Backend().Call<contract::GetFriends>({}, Announcing<FriendListResult>(FindFriendFailed, FindFriendSuccess));
}

void PlayFabFriendGroup::RemoveFriend(const std::string& playfabID) {
    // The event needs the ID, which is taken from the captured copy and not from the answer.
    const auto onRemoved = [playfabID](const auto&) { RemoveFriendSuccess(playfabID); };
    if (IsLoggedIn())
        Backend().Call<contract::RemoveFriend>({playfabID}, MakeReply<Done>(onRemoved, RemoveFriendFailed));
}

// The tag is sent as a list of one. Success raises nothing, and a failure is reported through the
// handler of the friends list.
void PlayFabFriendGroup::SetFriendTags(const std::string& friendID, const std::string& tag) {
    if (IsLoggedIn())
        Backend().Call<contract::SetFriendTags>({friendID, {tag}}, MakeReply<Done>({}, FindFriendFailed));
}

void PlayFabFriendGroup::AddFriendServerCall(const std::string& requesterID, const std::string& friendID) {
    RunFriendScript("AddFriendServerCall", requesterID, friendID, AddFriendServerSuccess, AddFriendFailed);
}

// Shares its success handler with AddFriendServerCall, so listeners to CFabEvent_AddFriendSuccess
// are also told when only a tag was set.
void PlayFabFriendGroup::SetFriendTagServerCall(const std::string& requesterID, const std::string& friendID) {
    RunFriendScript("SetFriendTagsServerCall", requesterID, friendID, AddFriendServerSuccess, AddFriendFailed);
}

void PlayFabFriendGroup::RemoveFriendServerCall(const std::string& requesterID, const std::string& friendID) {
    RunFriendScript("RemoveFriendServerCall", requesterID, friendID, RemoveFriendSuccess, RemoveFriendFailed);
}

void PlayFabFriendGroup::CreateSharedGroup(const std::string& groupID) {
    if (IsLoggedIn())
        Backend().Call<contract::CreateSharedGroup>(
            {groupID}, Announcing<CreateSharedGroupResult>(CreateSharedGroupFailed, CreateSharedGroupSuccess, groupID));
}

// Adds one member per call. Like UpdateSharedGroupData, it is silent on success and reports errors
// through the handler for creating a group.
void PlayFabFriendGroup::AddSharedGroupMembers(const std::string& groupID, const std::string& playfabID) {
    if (IsLoggedIn())
        Backend().Call<contract::AddSharedGroupMembers>({groupID, {playfabID}},
                                                        MakeReply<Done>({}, CreateSharedGroupFailed));
}

// Writes a single key per call; several values take several requests, each of which can fail on
// its own.
void PlayFabFriendGroup::UpdateSharedGroupData(const std::string& groupID, const std::string& key,
                                               const std::string& value) {
    if (IsLoggedIn())
        Backend().Call<contract::UpdateSharedGroupData>({groupID, {{key, value}}},
                                                        MakeReply<Done>({}, CreateSharedGroupFailed));
}

void PlayFabFriendGroup::RemoveSharedGroupMembers(const std::string& playfabID) {
    if (IsLoggedIn())
        Backend().Call<contract::RemoveSharedGroupMembers>({playfabID, {playfabID}}, MakeReply<Done>());
}

// The ID given here names the group and comes back as the event's group ID, which tells listeners
// whose data has arrived.
void PlayFabFriendGroup::GetSharedGroupData(const std::string& playfabID) {
    if (IsLoggedIn())
        Backend().Call<contract::GetSharedGroupData>(
            {playfabID},
            Announcing<SharedGroupDataResult>(GetSharedGroupDataFailed, GetSharedGroupDataSuccess, playfabID));
}

// This script takes its member as a single text, while the two below take a list. All three share
// one error handler and raise nothing on success.
void PlayFabFriendGroup::CreateSharedGroupServer(const std::string& groupID, const std::string& joinerID) {
    RunScript("CreateSharedGroupServer", {{"groupIDAdd", groupID}, {"memberAddID", joinerID}},
              AddSharedGroupMembersServerFailed);
}

void PlayFabFriendGroup::AddSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID) {
    // The script's parameter is a list, so even a single ID has to be wrapped in one.
    RunScript("AddSharedGroupMembersServer", {{"groupIDAdd", groupID}, {"playfabIDsAdd", Strings{playfabID}}},
              AddSharedGroupMembersServerFailed);
}

void PlayFabFriendGroup::RemoveSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID) {
    RunScript("RemoveSharedGroupMembersServer", {{"groupIDAdd", groupID}, {"playfabIDsAdd", Strings{playfabID}}},
              AddSharedGroupMembersServerFailed);
}

// Failures go through AddFriendFailed, so they are logged as well as displayed.
void PlayFabFriendGroup::ExecuteCloudScript(const std::string& scriptName) {
    RunScript(scriptName, {{"inputValue", std::string("YOUR NAME")}}, AddFriendFailed);
}

void PlayFabFriendGroup::GetPlayerTagsSuccess(const std::string& playfabID,
                                              std::shared_ptr<const PlayerTagsResult> result) {
    CEventManager::QueueEvent(CFabEvent_GetPlayerTagsSuccess(playfabID, std::move(result)));
}

// Raises the same event as the server variant, so listeners needn't know which way the friend was
// added.
void PlayFabFriendGroup::AddFriendSuccess(const std::string& playfabID) {
    Log::Info("AddFriendSuccess");
    AddFriendServerSuccess(playfabID);
}

void PlayFabFriendGroup::AddFriendServerSuccess(const std::string& playfabID) {
    CEventManager::QueueEvent(CFabEvent_AddFriendSuccess(playfabID));
}

void PlayFabFriendGroup::RemoveFriendSuccess(const std::string& playfabID) {
    CEventManager::QueueEvent(CFabEvent_RemoveFriendSuccess(playfabID));
}

void PlayFabFriendGroup::FindFriendSuccess(std::shared_ptr<const FriendListResult> result) {
    CEventManager::QueueEvent(CFabEvent_GetFriendListSuccess(std::move(result)));
}

void PlayFabFriendGroup::CreateSharedGroupSuccess(const std::string& groupID,
                                                  std::shared_ptr<const CreateSharedGroupResult> result) {
    CEventManager::QueueEvent(CFabEvent_CreateSharedGroupSuccess(groupID, std::move(result)));
}

void PlayFabFriendGroup::GetSharedGroupDataSuccess(const std::string& groupID,
                                                   std::shared_ptr<const SharedGroupDataResult> result) {
    CEventManager::QueueEvent(CFabEvent_GetSharedGroupDataSuccess(groupID, std::move(result)));
}

// Reads the message, so `error` must not be null here. The other failure handlers only pass the
// pointer on.
void PlayFabFriendGroup::AddFriendFailed(const BackendErrorPtr& error) {
    Log::Info("AddFriendFailed {}", error->message);
    DisplayError(error);
}

// The failure handlers of this class all end in this one event. PF_GetAccountInfo and
// RemoveSharedGroupMembers don't use them.
void PlayFabFriendGroup::DisplayError(const BackendErrorPtr& error) {
    CEventManager::QueueEvent(CFabEvent_DisplayError(error));
}

} // namespace ff
