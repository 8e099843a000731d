// What the backend's handlers work with while they serve one request, inside its transaction.
#pragma once

#include "platform/backend/BackendClient.h"
#include "server/rules/BackendRules.h"
#include "server/store/Store.h"

namespace ff::server {

/// Thrown to refuse a request. Whatever it had changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(EBackendError error, const std::string& message) : std::runtime_error(message), code(error) {}

    EBackendError code;
};

inline void Require(bool condition, EBackendError error, const char* message) {
    if (!condition)
        throw Refusal(error, message);
}

/// Who a request acts for: the player whose login ticket it carries, the launch of the game that logged in, and the
/// device that it runs on.
struct Session {
    std::string playerId; ///< Empty while logged out.
    std::string launch;
    /// What stands for the device in the play lease (see DeviceOf). Empty for a ticket given before devices were kept.
    std::string device;
    /// What the device calls itself: "desktop", "browser", "android" or "ios".
    std::string deviceKind;
};

struct Request {
    Store& db;
    const BackendRules& rules;
    Session& session;
    ServerTime now;

    const std::string& Caller() const { return session.playerId; }
};

/// Held by each change made for a player (Store::Hold), so that one player's calls are served one after another while
/// other players' go on beside them. A change of a player's data holds the player before it reads any (PlayerData).
void HoldPlayer(Store& db, const std::string& playerId);
/// What the key that holds a player starts with, before their id.
inline constexpr std::string_view kPlayerHoldPrefix = "player:";

/// A parameter of a cloud function or script. One that is missing or of another type refuses the request.
template <class T>
const T& Parameter(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    const T* value = found == parameters.end() ? nullptr : std::get_if<T>(&found->second);
    if (value == nullptr)
        throw Refusal(EBackendError::InvalidRequest, "Parameter " + name + " is missing or of the wrong type");
    return *value;
}

} // namespace ff::server
