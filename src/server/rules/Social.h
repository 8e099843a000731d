// Player tags, friends lists and shared groups. A player changes only their own tags and friends, and only the groups
// they belong to.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

PlayerTagsResult ReadPlayerTags(const Request& request, const std::string& playerId);
void AddPlayerTag(const Request& request, const std::string& tag);
void RemovePlayerTag(const Request& request, const std::string& tag);

FriendListResult ReadFriends(const Request& request);
void AddFriend(const Request& request, const std::string& friendId);
void DropFriend(const Request& request, const std::string& friendId);
/// Replaces the friend's tags.
void TagFriend(const Request& request, const std::string& friendId, const Strings& tags);

void CreateGroupOfCaller(const Request& request, const std::string& groupId);
void AddGroupMembers(const Request& request, const std::string& groupId, const Strings& playerIds);
/// The group ends with its last member.
void RemoveGroupMembers(const Request& request, const std::string& groupId, const Strings& playerIds);
void WriteGroupData(const Request& request, const std::string& groupId, const KeyValues& values);
/// Anyone may read the data; only members see who the members are.
SharedGroupDataResult ReadGroup(const Request& request, const std::string& groupId);

} // namespace ff::server
