// Stands in for the device's game services: signing in always succeeds, as one local profile.
#pragma once

#include "platform/Handle.h"
#include "platform/backend/GameServices.h"

namespace ff::host {

class LocalGameServices final : public GameServices, public Tracked {
public:
    explicit LocalGameServices(std::string profileId) : m_ProfileId(std::move(profileId)) {}

    /// Two devices with the same profile are the same player.
    void SetProfile(std::string profileId) { m_ProfileId = std::move(profileId); }

    bool IsAvailable() const override { return true; }
    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    std::string LocalPlayerId() const override { return m_IsAuthenticated ? m_ProfileId : std::string(); }

    void SetStatusListener(StatusListener listener) override { m_Listener = std::move(listener); }
    void Authenticate() override;
    void SignOut() override { m_IsAuthenticated = false; }
    void LoadServerCredentials(CredentialsReply reply) override;

private:
    std::string m_ProfileId;
    StatusListener m_Listener;
    bool m_IsAuthenticated = false;
};

} // namespace ff::host
