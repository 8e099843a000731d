// Login tickets. A ticket is a secret that only its game knows: the store keeps its SHA-256, with the player, the
// launch of the game that logged in and the time it expires, and a game logs in again for a new one.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

struct OpenedSession {
    std::string ticket;
    ServerTime expires;
};

/// A new ticket for the request's session, which a login has just given its player.
OpenedSession OpenSession(const Request& request);
/// The session that the ticket stands for, if it has not expired and its account is still there.
std::optional<Session> FindSession(Store& db, const std::string& ticket, ServerTime now);
/// True the first time that the caller's launch asks, however often it logs in again.
bool TakeFirstTimeAwayTelling(const Request& request);

} // namespace ff::server
