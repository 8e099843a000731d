// The backend's one way in, for the server and the embedded backend alike: reads a call by the contract, finds whom
// it acts for by its login ticket, serves it by the rules in one transaction, and writes the result or the error.
// Every call is answered, whatever goes wrong.
//
// Many threads may serve at once, each with a store connection of its own: nothing here changes while it serves.
#pragma once

#include "platform/backend/BackendClient.h"
#include "server/contract/Wire.h"
#include "server/rules/BackendRules.h"
#include "server/store/Store.h"

#include <functional>
#include <optional>

namespace ff::server {

class PasswordHasher;
struct ProfileCheck;
struct Request;

class BackendService {
public:
    /// Gives the connection to serve a call on, opening it if need be. Throws StoreError if it can't.
    using StoreSource = std::function<Store&()>;

    /// `storeName` tells the log which store failed: its file, or its database. `hasher`, which outlives this, proves
    /// the game-services profiles: without one, a sign-in to a profile is refused unless the rules take it on trust.
    BackendService(BackendRules rules, std::string storeName, const PasswordHasher* hasher = nullptr);

    /// A refusal is status 400 and changes nothing, or 409 when the account's shop has moved on without the caller's
    /// device (LeaseLost, StaleCloudCopy); a call without a valid ticket 401, an operation that doesn't
    /// exist 404, a game that speaks an older contract 426; a store without room for a change 507, and a player's save
    /// past their quota too, with a code of its own; a store that fails otherwise 503, and any other fault 500.
    /// Reads run in read transactions. The answer names the ticket's player once the store has found them.
    contract::WireAnswer Serve(const StoreSource& store, const contract::WireCall& call) const;
    contract::WireAnswer Serve(Store& store, const contract::WireCall& call) const;

    const BackendRules& Rules() const { return m_Rules; }
    /// Only while nothing is being served.
    BackendRules& Rules() { return m_Rules; }

private:
    using Work = std::function<std::string(const Request&)>;
    template <class Op>
    contract::WireAnswer ServeAs(const StoreSource& store, const contract::WireCall& call) const;
    /// `needsLease`: refused with LeaseLost unless the ticket's device holds its player's play lease.
    contract::WireAnswer Transact(const StoreSource& store, const std::string& label, EAccess access, bool needsTicket,
                                  bool needsLease, const std::string& ticket, const Work& work) const;
    contract::WireAnswer Transact(const StoreSource& store, const std::string& label, EAccess access, bool needsTicket,
                                  bool needsLease, const std::string& ticket, const Work& work,
                                  std::string& owner) const;
    /// Checks the password of a profile that a login or a link names, counting the try. Empty when the call may go on.
    std::optional<contract::WireAnswer> CheckProfile(const StoreSource& store, const contract::WireCall& call,
                                                     bool needsTicket, const Identity& identity,
                                                     ProfileCheck& check) const;

    BackendRules m_Rules;
    std::string m_StoreName;
    const PasswordHasher* m_Hasher;
};

} // namespace ff::server
