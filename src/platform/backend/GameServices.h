// Signing in to the device's game services, whose identity can be linked to a backend account.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ff {

enum class EAuthStatus { NotAvailable, Authenticating, Authenticated };

/// Lets a backend check that a player id really was issued by the game services.
struct IdentityProof {
    std::string publicKeyUrl;
    std::string salt;      ///< Base64.
    std::string signature; ///< Base64.
    std::int64_t timestamp = 0;
};

struct ServerCredentials {
    std::string serverAuthCode; ///< Android.
    IdentityProof proof;        ///< iOS.
};

/// Callbacks come on the frame loop, in a later frame. An empty `error` means that there was none.
class GameServices {
public:
    using StatusListener = std::function<void(EAuthStatus status, const std::string& error)>;
    using CredentialsReply = std::function<void(const ServerCredentials& credentials, const std::string& error)>;

    virtual ~GameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string LocalPlayerId() const = 0;

    /// Replaces the listener; an empty one unsubscribes.
    virtual void SetStatusListener(StatusListener listener) = 0;
    /// The outcome goes to the listener.
    virtual void Authenticate() = 0;
    /// The caller knows the outcome, so the listener isn't told.
    virtual void SignOut() = 0;
    virtual void LoadServerCredentials(CredentialsReply reply) = 0;
};

} // namespace ff
