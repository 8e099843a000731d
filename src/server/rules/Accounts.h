// Accounts, the identities that lead to them, and their display names.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

/// The entity type of a player.
inline constexpr const char* kPlayerEntityType = "player";

struct ProfileCheck;

/// Makes the account the session's own. A game-services profile leads only where `check` proved it may.
LoginResult LogIn(const Request& request, const Identity& identity, bool createAccount, const ProfileCheck& check);
void LinkIdentity(const Request& request, const Identity& identity, bool force, const ProfileCheck& check);

/// Refuses the request unless there is such a player.
void RequireAccount(const Request& request, const std::string& playerId);
AccountInfo ReadAccount(const Request& request, const std::string& playerId);
/// Anybody's, as a profile is public.
PlayerProfile ReadProfile(const Request& request, const std::string& playerId);
AccountInfo FindAccountByName(const Request& request, const std::string& displayName);
void RenameAccount(const Request& request, const std::string& displayName);
/// What a player's or a guild's name is unique under: its ASCII letters small, as two names that differ only there are
/// one name.
std::string FoldedName(std::string_view name);
/// A player's or a guild's name in its normal form, which is how it is stored and compared. Refuses a name that is
/// blank or too long.
std::string ValidName(const Request& request, const std::string& name);

/// An account that stays marked for the grace period is erased with all its data.
void MarkForDeletion(const Request& request, bool marked);

} // namespace ff::server
