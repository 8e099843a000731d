// The play lease: which of an account's devices plays its shop. Only that device may change what the backend keeps
// for the player; the others read. A device is known by a hash of its own id, so every ticket that it is given holds
// the lease alike, and a restart or a renewed ticket keeps it.
#pragma once

#include "platform/backend/Operations.h"
#include "server/rules/Request.h"

namespace ff::server {

/// The holder that has not called for this long has gone: a login or a Take of another device takes the lease.
inline constexpr std::int64_t kLeaseLapseSeconds = 60;
/// A device that asked for the lease takes it this long after its first ask when the holder hasn't called since.
inline constexpr std::int64_t kHandOverSeconds = 10;
/// And this long after it when the holder has called since, and so is handing over, but hasn't let go.
inline constexpr std::int64_t kHandingOverSeconds = 30;

/// Sets the session's device: the SHA-256 of the device's id, or of the identity's kind and id when the game names no
/// device. Refuses a device whose id is empty or too long, or whose kind is none of those that the game knows.
void SetSessionDevice(Session& session, const std::optional<contract::PlayDevice>& device, const Identity& identity);

/// At a login: takes the lease for the session's device when no device holds it, when it holds it already, or when
/// the holder's lease has lapsed.
PlayLease TakeLeaseAtLogin(const Request& request);
/// The lease as the caller's device asks: Keep, Take or Release.
PlayLease ServeLease(const Request& request, ELeaseAction action);

/// Refuses with LeaseLost unless the session's device holds its player's lease: one read of one row by its key, which
/// may go with the next statement, and then refuses there, or at the commit at the latest.
void RequireLease(Store& db, const Session& session);

} // namespace ff::server
