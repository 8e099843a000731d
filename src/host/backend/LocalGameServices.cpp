#include "host/backend/LocalGameServices.h"

#include "platform/Engine.h"

namespace ff::host {

void LocalGameServices::Authenticate() {
    Engine::Post(Guarded(this, [this] {
        m_IsAuthenticated = true;
        if (m_Listener)
            m_Listener(EAuthStatus::Authenticated, {});
    }));
}

void LocalGameServices::LoadServerCredentials(CredentialsReply reply) {
    Engine::Post([reply = std::move(reply), profileId = LocalPlayerId()] {
        reply({.serverAuthCode = profileId}, profileId.empty() ? "Nobody is signed in" : "");
    });
}

} // namespace ff::host
