// Player tags, the friends list, and shared groups: small key-value stores that several players write to.
// Without a valid login nothing is sent. A failure raises CFabEvent_DisplayError unless said otherwise.
#pragma once

#include "core/CSingleton.h"
#include "platform/backend/BackendClient.h"

#include <memory>
#include <string>

namespace ff {

class PlayFabFriendGroup final : public CSingleton<PlayFabFriendGroup> {
public:
    static void GetPlayerTags(const std::string& playfabID);
    /// These two always act on the player who is logged in.
    static void AddPlayerTagServerCall(const std::string& playfabID, const std::string& tag);
    static void RemovePlayerTagServerCall(const std::string& playfabID, const std::string& tag);

    /// Answered by CFabEvent_FriendSearchIDResult, with empty texts on failure.
    static void PF_GetAccountInfo(const std::string& displayName);
    static void GetFriendsList();
    static void RemoveFriend(const std::string& playfabID);
    static void SetFriendTags(const std::string& friendID, const std::string& tag);
    static void AddFriendServerCall(const std::string& requesterID, const std::string& friendID);
    static void SetFriendTagServerCall(const std::string& requesterID, const std::string& friendID);
    static void RemoveFriendServerCall(const std::string& requesterID, const std::string& friendID);

    static void CreateSharedGroup(const std::string& groupID);
    static void AddSharedGroupMembers(const std::string& groupID, const std::string& playfabID);
    static void UpdateSharedGroupData(const std::string& groupID, const std::string& key, const std::string& value);
    /// Each player's own group is named after them. This takes the player out of it; a failure is only logged.
    static void RemoveSharedGroupMembers(const std::string& playfabID);
    static void GetSharedGroupData(const std::string& playfabID);
    static void CreateSharedGroupServer(const std::string& groupID, const std::string& joinerID);
    static void AddSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID);
    static void RemoveSharedGroupMembersServer(const std::string& groupID, const std::string& playfabID);

    static void ExecuteCloudScript(const std::string& scriptName);

    // Each raises the record of its name.
    static void GetPlayerTagsSuccess(const std::string& playfabID, std::shared_ptr<const PlayerTagsResult> result);
    static void AddFriendSuccess(const std::string& playfabID);
    static void AddFriendServerSuccess(const std::string& playfabID);
    static void RemoveFriendSuccess(const std::string& playfabID);
    static void FindFriendSuccess(std::shared_ptr<const FriendListResult> result);
    static void CreateSharedGroupSuccess(const std::string& groupID,
                                         std::shared_ptr<const CreateSharedGroupResult> result);
    static void GetSharedGroupDataSuccess(const std::string& groupID,
                                          std::shared_ptr<const SharedGroupDataResult> result);

    // Each raises CFabEvent_DisplayError.
    static void AddFriendFailed(const BackendErrorPtr& error);
    static void PlayerTagFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void GetPlayerTagsFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void RemoveFriendFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void FindFriendFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void CreateSharedGroupFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void AddSharedGroupMembersServerFailed(const BackendErrorPtr& error) { DisplayError(error); }
    static void GetSharedGroupDataFailed(const BackendErrorPtr& error) { DisplayError(error); }

private:
    static void DisplayError(const BackendErrorPtr& error);
};

} // namespace ff
