/*
 * Keeps the guilds and the role that each player has in them. A change of a member first takes
 * hold of the guild, then reads the roles of the caller and of the member, lets one table of rules
 * decide the new role, and writes it. Because the hold comes before the reading, the roles that
 * the decision rests on can't be changed by another such call before the new one is written.
 * Founding a guild makes the caller its admin, and disbanding it is left to that admin.
 */
#include "server/rules/Guilds.h"

#include "server/rules/Accounts.h"

#include <charconv>

#include <fmt/format.h>

namespace ff::server {
namespace {

// The role of a player who has no row in guild_members. It is never stored: SetRole deletes the
// row instead.
constexpr std::string_view kOutsider;
constexpr std::string_view kApplicant = "applicant";
constexpr std::string_view kInvited = "invited";
constexpr std::string_view kMember = "member";
constexpr std::string_view kAdmin = "admin";

/// Guilds are numbered. A key that is no number names no guild.
std::int64_t GuildNumber(const EntityKey& guild) {
    std::int64_t number = 0;
    const char* end = guild.id.data() + guild.id.size();
    const auto [last, error] = std::from_chars(guild.id.data(), end, number);
    // The whole key must be read as a number, so "12a" is refused just as an unknown guild is,
    // rather than taken for guild 12.
    Require(error == std::errc() && last == end, EBackendError::NotFound, "There is no such guild");
    return number;
}

/// The changes of one guild's members are made one at a time.
void HoldGuild(const Request& request, std::int64_t guild) {
    request.db.Hold(fmt::format("guild:{}", guild));
}

/// Refuses the request if there is no such guild.
std::string RoleOf(const Request& request, std::int64_t guild, const std::string& playerId) {
    // Without this check a guild that doesn't exist would look like one that the player is merely
    // not in.
    Require(request.db.First("SELECT 1 FROM guilds WHERE id = ?", {guild}).has_value(), EBackendError::NotFound,
            "There is no such guild");
    const auto row =
        request.db.First("SELECT role FROM guild_members WHERE guild = ? AND player = ?", {guild, playerId});
    return row ? row->Text(0) : std::string(kOutsider);
}

void SetRole(const Request& request, std::int64_t guild, const std::string& playerId, std::string_view role) {
    if (role == kOutsider) {
        request.db.Execute("DELETE FROM guild_members WHERE guild = ? AND player = ?", {guild, playerId});
    } else {
        // A player has one row for each guild, so a new role replaces the old one: an applicant
        // who is accepted becomes a member in the same row.
        request.db.Execute("INSERT INTO guild_members (guild, player, role) VALUES (?, ?, ?) "
                           "ON CONFLICT (guild, player) DO UPDATE SET role = excluded.role",
                           {guild, playerId, role});
    }
}

/// The role that an action gives to a player who has `role`, or nothing if the caller may not do that.
std::optional<std::string_view> RoleAfter(EGuildAction action, std::string_view role, bool byAdmin, bool bySelf) {
    const auto only = [](bool allowed, std::string_view next) { return allowed ? std::optional(next) : std::nullopt; };
    // Applicants and invited players have a row but don't belong yet, so they can still be
    // invited, apply or be added.
    const bool belongs = role == kMember || role == kAdmin;
    switch (action) {
    case EGuildAction::Invite: return only(byAdmin && !belongs, kInvited);
    case EGuildAction::AcceptInvitation: return only((byAdmin || bySelf) && role == kInvited, kMember);
    // An invited player who applies becomes an applicant, and from then on needs an admin to
    // accept them.
    case EGuildAction::Apply: return only((byAdmin || bySelf) && !belongs, kApplicant);
    case EGuildAction::AcceptApplication: return only(byAdmin && role == kApplicant, kMember);
    case EGuildAction::AddMember: return only(byAdmin && !belongs, kMember);
    // This also withdraws an application and declines an invitation. The admin can't be removed,
    // not even by themselves, so a guild keeps its admin until it is disbanded.
    case EGuildAction::RemoveMember: return only((byAdmin || bySelf) && role != kAdmin && role != kOutsider, kOutsider);
    }
    return std::nullopt;
}

} // namespace

GuildListResult ReadGuildsOfCaller(const Request& request) {
    GuildListResult list;
    // Guilds that the caller has only applied to or been invited to are left out.
    const auto rows = request.db.Query("SELECT id, name, role FROM guilds JOIN guild_members ON guild = id "
                                       "WHERE player = ? AND role IN (?, ?) ORDER BY id",
                                       {request.Caller(), kAdmin, kMember});
    for (const Row& row : rows)
        list.guilds.push_back({row.Text(0), row.Text(1), row.Text(2)});
    return list;
}

GuildInfo FoundGuild(const Request& request, const std::string& given) {
    const std::string name = ValidName(request, given);
    const std::string key = FoldedName(name);
    // The folded name is compared, not the one shown, so two names that fold to the same key count
    // as one.
    Require(!request.db.First("SELECT 1 FROM guilds WHERE name_key = ?", {key}), EBackendError::AlreadyExists,
            "The name is taken");
    // One statement raises the counter and reads it, so two founders get different numbers.
    // Disbanding doesn't lower it, so an old number isn't given out again here.
    const std::int64_t id =
        request.db.First("UPDATE counters SET value = value + 1 WHERE name = 'guilds' RETURNING value")->Int64(0);
    request.db.Execute("INSERT INTO guilds (id, name, name_key) VALUES (?, ?, ?)", {id, name, key});
    // The only place that makes an admin, since no action in RoleAfter leads to that role.
    SetRole(request, id, request.Caller(), kAdmin);
    return {std::to_string(id), name, std::string(kAdmin)};
}

void DisbandGuild(const Request& request, const EntityKey& guild) {
    const std::int64_t number = GuildNumber(guild);
    HoldGuild(request, number);
    // RoleOf refuses an unknown guild with NotFound, so NotAllowed here means that the guild
    // exists.
    Require(RoleOf(request, number, request.Caller()) == kAdmin, EBackendError::NotAllowed,
            "Only its admin may disband a guild");
    request.db.Execute("DELETE FROM guilds WHERE id = ?", {number});
}

void ChangeGuildMember(const Request& request, EGuildAction action, const EntityKey& guild, const EntityKey& member) {
    RequireAccount(request, member.id);
    const std::int64_t number = GuildNumber(guild);
    HoldGuild(request, number);
    const bool byAdmin = RoleOf(request, number, request.Caller()) == kAdmin;
    // For AcceptApplication on an applicant, an admin gets "member" back, while the applicant
    // asking for themselves gets nothing and is refused below.
    const auto role = RoleAfter(action, RoleOf(request, number, member.id), byAdmin, member.id == request.Caller());
    Require(role.has_value(), EBackendError::NotAllowed, "The caller may not make that change to the guild");
    SetRole(request, number, member.id, *role);
}

} // namespace ff::server
