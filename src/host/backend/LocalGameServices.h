// Stands in for the device's game services. With the embedded backend, signing in always succeeds, as one local
// profile. With a server, the player signs in to a profile by its name and a password: the first sign-in chooses the
// password, and the next device types it. The game's own dialog asks for them, and the backend checks them. A device
// that has signed in so keeps the backend's token of it, and signs in with that at its later launches, unasked.
#pragma once

#include "platform/Handle.h"
#include "platform/backend/GameServices.h"

namespace ff::host {

class LocalGameServices final : public GameServices, public ProfileSignIn, public Tracked {
public:
    explicit LocalGameServices(std::string profileId) : m_ProfileId(std::move(profileId)) {}

    /// Two devices with the same profile are the same player.
    void SetProfile(std::string profileId) { m_ProfileId = std::move(profileId); }
    /// A server checks the profile's password, which the player is then asked for.
    void SetAsksPassword(bool asksPassword) { m_AsksPassword = asksPassword; }
    bool AsksPassword() const { return m_AsksPassword; }

    void SetAsker(Asker asker) override { m_Asker = std::move(asker); }
    void SignInAs(std::string name, std::string password, bool isNew) override;
    void Decline() override;

    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    std::string LocalPlayerId() const override { return m_IsAuthenticated ? m_ProfileId : std::string(); }

    void SetStatusListener(StatusListener listener) override { m_Listener = std::move(listener); }
    void Authenticate() override;
    void SignOut() override;
    void LoadServerCredentials(CredentialsReply reply) override;
    void Refused(EProfileRefusal refusal) override;
    void Proven(const std::string& profileToken) override;

private:
    void Tell(EAuthStatus status, const std::string& error);
    /// The profile's token that this device keeps, and signs in to that profile with; empty when none is.
    std::string KeptToken();
    static void ForgetToken();

    std::string m_ProfileId;
    /// Kept for this run of the game only, so that signing in again, as after the restart that leads to the profile's
    /// account, needs no second asking; never written down. Forgotten when the backend turns it away.
    std::string m_Password;
    bool m_IsNew = false;
    bool m_AsksPassword = false;
    Asker m_Asker;
    StatusListener m_Listener;
    bool m_IsAuthenticated = false;
};

} // namespace ff::host
