// Guilds: the requests, and what this game has learnt from their answers. Errors are only logged.
#pragma once

#include "core/CSingleton.h"
#include "platform/backend/BackendClient.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace ff {

class PlayFabGuild final : public CSingleton<PlayFabGuild> {
public:
    static EntityKey EntityKeyMaker(std::string id, std::string type) { return {std::move(id), std::move(type)}; }

    static void ListGroups();
    static void CreateGroup(const std::string& name);
    static void DeleteGroup(const std::string& groupId);
    /// The invitation is accepted as soon as it has been made, and so is an application.
    static void InviteToGroup(const std::string& groupId, const EntityKey& entity);
    static void ApplyToGroup(const std::string& groupId, const EntityKey& entity);
    static void KickMember(const std::string& groupId, const EntityKey& entity);
    static void AddMemberToGroup(const std::string& groupId, const EntityKey& entity);

    /// The entity id and the group id of each membership that came from an invitation.
    static inline std::set<std::pair<std::string, std::string>> EntityGroupPairs;
    static inline std::map<std::string, std::string> GroupNameById;

private:
    using Answered = void (*)(const std::string& groupId, const EntityKey& entity);
    static void Change(EGuildAction action, const std::string& groupId, const EntityKey& entity, Answered onDone);

    static void OnSharedError(const BackendErrorPtr& error);
    static void OnListGroups(const std::shared_ptr<const GuildListResult>& list);
    static void OnCreateGroup(const std::shared_ptr<const GuildInfo>& guild);
    static void OnDeleteGroup(const std::string& groupId);
    static void OnInvite(const std::string& groupId, const EntityKey& entity);
    static void OnAcceptInvite(const std::string& groupId, const EntityKey& entity);
    static void OnApply(const std::string& groupId, const EntityKey& entity);
    static void OnAcceptApplication(const std::string& groupId, const EntityKey& entity);
    static void OnKickMembers(const std::string& groupId, const EntityKey& entity);
    static void OnAddMemberToGroup(const std::string& groupId, const EntityKey& entity);
};

} // namespace ff
