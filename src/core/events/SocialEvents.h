// The backend's answers about player tags, friends and shared groups.
#pragma once

#include "core/events/CEventManager.h"
#include "platform/backend/BackendRecords.h"

#include <memory>
#include <string>
#include <utility>

namespace ff {

// Derives straight from CEvent, not from CallAnswer, so it holds no request id. With several
// lookups under way, `m_PlayfabID` is what tells one answer from another.
struct CFabEvent_GetPlayerTagsSuccess : CEvent {
    CFabEvent_GetPlayerTagsSuccess(std::string playfabID, std::shared_ptr<const PlayerTagsResult> result)
        : m_PlayfabID(std::move(playfabID)), m_Result(std::move(result)) {}

    std::string m_PlayfabID;
    // Shared and const: copies of the event point at one record, which lives as long as any of
    // them holds it, and a listener can't change it through this pointer.
    std::shared_ptr<const PlayerTagsResult> m_Result;
};

struct CFabEvent_AddFriendSuccess : CEvent {
    explicit CFabEvent_AddFriendSuccess(std::string playFabID) : m_PlayFabID(std::move(playFabID)) {}

    std::string m_PlayFabID;
};

struct CFabEvent_RemoveFriendSuccess : CEvent {
    explicit CFabEvent_RemoveFriendSuccess(std::string playFabID) : m_PlayFabID(std::move(playFabID)) {}

    std::string m_PlayFabID;
};

// Names no owner, so the event alone doesn't say whose list it is. The constructor doesn't check
// the pointer: a null one is stored as it is.
struct CFabEvent_GetFriendListSuccess : CEvent {
    explicit CFabEvent_GetFriendListSuccess(std::shared_ptr<const FriendListResult> friendListResult)
        : m_FriendListResult(std::move(friendListResult)) {}

    std::shared_ptr<const FriendListResult> m_FriendListResult;
};

// Both arguments are strings, so swapping them still compiles: the id comes first, then the name.
struct CFabEvent_FriendSearchIDResult : CEvent {
    CFabEvent_FriendSearchIDResult(std::string playfabID, std::string displayName)
        : m_PlayfabID(std::move(playfabID)), m_DisplayName(std::move(displayName)) {}

    std::string m_PlayfabID;
    std::string m_DisplayName;
};

struct CFabEvent_CreateSharedGroupSuccess : CEvent {
    CFabEvent_CreateSharedGroupSuccess(std::string groupDataID, std::shared_ptr<const CreateSharedGroupResult> result)
        : m_GroupDataID(std::move(groupDataID)), m_Result(std::move(result)) {}

    std::string m_GroupDataID;
    std::shared_ptr<const CreateSharedGroupResult> m_Result;
};

// The group's id travels beside the record, so a listener can match the data to the group without
// looking inside the result.
struct CFabEvent_GetSharedGroupDataSuccess : CEvent {
    CFabEvent_GetSharedGroupDataSuccess(std::string groupDataID, std::shared_ptr<const SharedGroupDataResult> result)
        : m_GroupDataID(std::move(groupDataID)), m_Result(std::move(result)) {}

    std::string m_GroupDataID;
    std::shared_ptr<const SharedGroupDataResult> m_Result;
};

} // namespace ff
