// The game's view of its backend: accounts, per-player data, cloud functions, the leaderboard and social groups.
//
// Every request is answered exactly once, on the frame loop, in a later frame. All but Login act for the player who
// is logged in.
#pragma once

#include "platform/backend/BackendRecords.h"
#include "platform/backend/Operations.h"

#include <functional>
#include <type_traits>

namespace ff {

class BackendClient {
public:
    static constexpr std::size_t kMaxKeysPerUpdate = 10;
    /// A cloud copy is written whole, in one call: the most keys that it may carry.
    static constexpr std::size_t kMaxKeysPerCopy = 100;
    /// The most keys that one call may read or remove. The cloud load asks for the most, 55 (and its reset removes
    /// them), the record's read 22; this leaves room for the save to grow by half again as many. It bounds the players
    /// and tags that one call names too, which the game names one at a time.
    static constexpr std::size_t kMaxKeysPerRead = 100;

    virtual ~BackendClient() = default;

    /// Logs in, and keeps the login's ticket for the calls after it.
    virtual void Login(const std::string& titleId, const Identity& identity, bool createAccount,
                       Reply<LoginResult> reply) = 0;
    virtual void ForgetCredentials() = 0;

    /// Sends any other operation of the contract (Operations.h) for the player who is logged in.
    template <class Op>
    void Call(typename Op::Params params, Reply<typename Op::Result> reply = {}) {
        static_assert(!std::is_same_v<Op, contract::Login>, "A login goes through Login, which keeps its ticket");
        Send(contract::Call<Op>{std::move(params), std::move(reply)});
    }

    virtual ELocalStore LocalStore() const { return ELocalStore::Sound; }
    /// The address of the server that the game plays on; empty when the backend runs on this device.
    virtual std::string ServerAddress() const { return {}; }

    /// The connection test: a plain GET that needs no login. Reports the bytes that arrived, 0 on any failure.
    virtual void FetchDocument(const std::string& address, std::function<void(std::size_t bytes)> onDone) = 0;

protected:
    virtual void Send(contract::AnyCall call) = 0;
};

} // namespace ff
