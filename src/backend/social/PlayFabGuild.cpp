#include "backend/social/PlayFabGuild.h"

#include "backend/calls/Requests.h"
#include "platform/Log.h"

namespace ff {
namespace {

EntityKey GroupKey(const std::string& groupId) {
    return PlayFabGuild::EntityKeyMaker(groupId, "group");
}

void Change(EGuildAction action, const std::string& groupId, const EntityKey& entity,
            const std::function<void()>& onDone) {
    Backend().ChangeGuild(action, GroupKey(groupId), entity, MakeReply<Done>([onDone](const auto&) { onDone(); }));
}

void LogJoined(const std::string& groupId, const EntityKey& entity) {
    Log::Info("Entity Added to Group: {} to {}", entity.id, groupId);
}

} // namespace

void PlayFabGuild::ListGroups() {
    Backend().ListGuilds(MakeReply<GuildListResult>([](const std::shared_ptr<const GuildListResult>& list) {
        if (!list)
            return;
        for (const GuildInfo& guild : list->guilds) {
            GroupNameById[guild.id] = guild.name;
            Log::Info("{}: {}", guild.name, guild.role);
        }
    }));
}

void PlayFabGuild::CreateGroup(const std::string& name) {
    Backend().CreateGuild(name, MakeReply<GuildInfo>([](const std::shared_ptr<const GuildInfo>& guild) {
                              if (guild)
                                  GroupNameById[guild->id] = guild->name;
                          }));
}

void PlayFabGuild::DeleteGroup(const std::string& groupId) {
    Backend().DeleteGuild(GroupKey(groupId), MakeReply<Done>([groupId](const auto&) {
                              std::erase_if(EntityGroupPairs, [&](const auto& pair) { return pair.second == groupId; });
                              GroupNameById.erase(groupId);
                          }));
}

void PlayFabGuild::InviteToGroup(const std::string& groupId, const EntityKey& entity) {
    const auto onAccepted = [=] {
        LogJoined(groupId, entity);
        EntityGroupPairs.emplace(entity.id, groupId);
    };
    Change(EGuildAction::Invite, groupId, entity,
           [=] { Change(EGuildAction::AcceptInvitation, groupId, entity, onAccepted); });
}

void PlayFabGuild::ApplyToGroup(const std::string& groupId, const EntityKey& entity) {
    const auto onAccepted = [=] { LogJoined(groupId, entity); };
    Change(EGuildAction::Apply, groupId, entity,
           [=] { Change(EGuildAction::AcceptApplication, groupId, entity, onAccepted); });
}

void PlayFabGuild::KickMember(const std::string& groupId, const EntityKey& entity) {
    Change(EGuildAction::RemoveMember, groupId, entity, [=] { EntityGroupPairs.erase({entity.id, groupId}); });
}

void PlayFabGuild::AddMemberToGroup(const std::string& groupId, const EntityKey& entity) {
    Change(EGuildAction::AddMember, groupId, entity, [=] { LogJoined(groupId, entity); });
}

} // namespace ff
