// Guilds. The founder is the admin, who may do anything to its members. Any other player may only apply, accept their
// own invitation, and leave.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

GuildListResult ReadGuildsOfCaller(const Request& request);
GuildInfo FoundGuild(const Request& request, const std::string& name);
void DisbandGuild(const Request& request, const EntityKey& guild);
void ChangeGuildMember(const Request& request, EGuildAction action, const EntityKey& guild, const EntityKey& member);

} // namespace ff::server
