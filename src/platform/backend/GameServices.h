// Signing in to the device's game services, whose identity can be linked to a backend account.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ff {

enum class EAuthStatus { NotAvailable, Authenticating, Authenticated };

/// Why the backend turned away the profile that a sign-in named.
enum class EProfileRefusal { None, WrongPassword, NameTaken, TooManyTries };

/// Lets a backend check that a player id really was issued by the game services.
struct IdentityProof {
    std::string publicKeyUrl;
    std::string salt;      ///< Base64.
    std::string signature; ///< Base64.
    std::int64_t timestamp = 0;
    /// The game-services stand-in's: the profile's password, which its player chose at its first sign-in.
    std::string password;
    /// The player chooses the password now, for a profile that is to be new: a name that is taken is refused.
    bool isNew = false;
    /// The game-services stand-in's: in place of the password, what the backend gave this device at its last proven
    /// sign-in to the profile. A secret, never shown or logged.
    std::string token;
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

    /// A sign-in whose profile the backend turned away: the player is signed out, and asked again, if the services
    /// ask at all.
    virtual void Refused(EProfileRefusal /*refusal*/) { SignOut(); }
    /// A sign-in whose profile the backend took, with what proves it on this device from now on.
    virtual void Proven(const std::string& /*profileToken*/) {}
};

/// The game-services stand-in's sign-in, which the game's own dialog asks the player for: a profile's name, and its
/// password.
class ProfileSignIn {
public:
    /// Opens the dialog: the name to offer, and why the last sign-in was turned away.
    using Asker = std::function<void(const std::string& name, EProfileRefusal refusal)>;

    virtual ~ProfileSignIn() = default;
    /// An empty one can't ask, and a sign-in that needs it fails.
    virtual void SetAsker(Asker asker) = 0;
    /// The player's answer: signs in, for the backend to check. `isNew`: the player chose the password just now.
    virtual void SignInAs(std::string name, std::string password, bool isNew) = 0;
    /// The player would rather not sign in.
    virtual void Decline() = 0;
};

} // namespace ff
