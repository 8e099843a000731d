// The backend's calls as they travel: an operation's name, a JSON body and a login ticket one way, a web status and a
// JSON body the other. The same shapes carry a call over the network and inside the game's own process.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ff::contract {

/// The version of the operations, their parameters and their answers. Every request names the one it was written for
/// in the `Foil-Client` header, and a backend answers only the versions it speaks.
inline constexpr int kVersion = 1;
inline constexpr int kOldestVersion = 1;
inline constexpr std::string_view kClientHeader = "Foil-Client";
/// An operation is posted to this path followed by its name.
inline constexpr std::string_view kPathPrefix = "/v1/";

/// The text of the `Foil-Client` header.
inline std::string ClientHeaderValue() {
    return std::to_string(kVersion);
}

/// A call as the backend receives it.
struct WireCall {
    std::string operation;
    std::string ticket;        ///< Empty before a login.
    std::string body;          ///< JSON.
    std::string clientVersion; ///< The `Foil-Client` header.
    std::string address;       ///< Where the call came from, for the log.
};

/// What the backend answers: the result on 200, else `{"error":{"code":N,"status":S,"message":"…"}}`.
struct WireAnswer {
    /// 0 when no answer came: the backend can't be reached, or the call never went out.
    int status = 0;
    std::string body;
    std::optional<int> retryAfterSeconds;
    /// The player whose ticket the call carried, once the backend has found it valid, or whom a login let in; empty
    /// before that. Not sent: the web server counts the calls of each player by it, over all their tickets.
    std::string playerId;
    /// The ticket that a login handed out, which counts with the player's others from its first call. Sent in the body.
    std::string issuedTicket;
};

/// A call as the game sends it.
struct WireRequest {
    std::string operation;
    /// What the call is known as in logs and errors: the operation, or the cloud function or script that it runs.
    std::string label;
    std::string body;
    std::string ticket;
    /// A read, which changes nothing that matters when it is served twice: it may be sent again when no answer came.
    bool isRetryable = false;
};

} // namespace ff::contract
