/*
 * Sends guild requests and mirrors part of the answers in two static containers, the names by
 * group ID and the memberships by invitation. Every membership change goes through Change, which
 * calls the given step once the backend has answered. Joining takes two such steps: InviteToGroup
 * leads to OnInvite, which sends the acceptance, and OnAcceptInvite then records the pair;
 * ApplyToGroup runs the same way but only logs. The containers change only after a successful
 * answer, so they lag behind the requests.
 */
#include "backend/social/PlayFabGuild.h"

#include "backend/calls/Requests.h"
#include "platform/Log.h"

namespace ff {
namespace {

EntityKey GroupKey(const std::string& groupId) {
    return PlayFabGuild::EntityKeyMaker(groupId, "group");
}

void LogJoined(const std::string& groupId, const EntityKey& entity) {
    Log::Info("Entity Added to Group: {} to {}", entity.id, groupId);
}

} // namespace

void PlayFabGuild::OnSharedError(const BackendErrorPtr& error) {
    LogBackendError(error);
}

// ---- Guilds

void PlayFabGuild::ListGroups() {
    Backend().Call<contract::ListGuilds>({}, {OnListGroups, OnSharedError});
}

// Adds to the known names or overwrites them, so a renamed guild is updated. A guild that is
// absent from the list keeps its old entry.
void PlayFabGuild::OnListGroups(const std::shared_ptr<const GuildListResult>& list) {
    if (!list)
        return;
    for (const GuildInfo& guild : list->guilds) {
        GroupNameById[guild.id] = guild.name;
        Log::Info("{}: {}", guild.name, guild.role);
    }
}

void PlayFabGuild::CreateGroup(const std::string& name) {
    Backend().Call<contract::CreateGuild>({name}, {OnCreateGroup, OnSharedError});
}

void PlayFabGuild::OnCreateGroup(const std::shared_ptr<const GuildInfo>& guild) {
    if (guild)
        GroupNameById[guild->id] = guild->name;
}

void PlayFabGuild::DeleteGroup(const std::string& groupId) {
    Backend().Call<contract::DeleteGuild>({GroupKey(groupId)},
                                          {[groupId](const auto&) { OnDeleteGroup(groupId); }, OnSharedError});
}

void PlayFabGuild::OnDeleteGroup(const std::string& groupId) {
    // The pairs are sorted by entity, which scatters a group's members over the set, so all of it
    // is searched. With (A, 1), (B, 2) and (C, 1), deleting group 1 leaves (B, 2).
    std::erase_if(EntityGroupPairs, [&](const auto& pair) { return pair.second == groupId; });
    GroupNameById.erase(groupId);
}

// ---- Members

void PlayFabGuild::Change(EGuildAction action, const std::string& groupId, const EntityKey& entity, Answered onDone) {
    // The handler keeps copies of the group and the entity, since the next step needs both and the
    // answer is ignored. On an error `onDone` isn't called, which ends a two-step join after its
    // first step.
    Backend().Call<contract::ChangeGuild>({action, GroupKey(groupId), entity},
                                          {[=](const auto&) { onDone(groupId, entity); }, OnSharedError});
}

void PlayFabGuild::InviteToGroup(const std::string& groupId, const EntityKey& entity) {
    Change(EGuildAction::Invite, groupId, entity, OnInvite);
}

void PlayFabGuild::OnInvite(const std::string& groupId, const EntityKey& entity) {
    Log::Info("OnInvite");
    Change(EGuildAction::AcceptInvitation, groupId, entity, OnAcceptInvite);
}

void PlayFabGuild::OnAcceptInvite(const std::string& groupId, const EntityKey& entity) {
    LogJoined(groupId, entity);
    // A set holds each pair once, so accepting again for the same group adds nothing.
    EntityGroupPairs.emplace(entity.id, groupId);
}

void PlayFabGuild::ApplyToGroup(const std::string& groupId, const EntityKey& entity) {
    Log::Info("ApplyToGroup {}", entity.id);
    Change(EGuildAction::Apply, groupId, entity, OnApply);
}

void PlayFabGuild::OnApply(const std::string& groupId, const EntityKey& entity) {
    Log::Info("OnApply {}", entity.id);
    Change(EGuildAction::AcceptApplication, groupId, entity, OnAcceptApplication);
}

void PlayFabGuild::OnAcceptApplication(const std::string& groupId, const EntityKey& entity) {
    Log::Info("OnAcceptApplication");
    LogJoined(groupId, entity);
}

void PlayFabGuild::KickMember(const std::string& groupId, const EntityKey& entity) {
    Change(EGuildAction::RemoveMember, groupId, entity, OnKickMembers);
}

void PlayFabGuild::OnKickMembers(const std::string& groupId, const EntityKey& entity) {
    // Does nothing for a member who applied or was added directly, because only invitations are
    // recorded.
    EntityGroupPairs.erase({entity.id, groupId});
}

void PlayFabGuild::AddMemberToGroup(const std::string& groupId, const EntityKey& entity) {
    Log::Info("AddMemberToGroup {}", entity.id);
    Change(EGuildAction::AddMember, groupId, entity, OnAddMemberToGroup);
}

void PlayFabGuild::OnAddMemberToGroup(const std::string& groupId, const EntityKey& entity) {
    Log::Info("OnAddMemberToGroup {} to {}", entity.id, groupId);
}

} // namespace ff
