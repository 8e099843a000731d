#include "host/backend/LocalGameServices.h"

#include "platform/Engine.h"

namespace ff::host {

void LocalGameServices::Tell(EAuthStatus status, const std::string& error) {
    Engine::Post(Guarded(this, [this, status, error] {
        m_IsAuthenticated = status == EAuthStatus::Authenticated;
        if (m_Listener)
            m_Listener(status, error);
    }));
}

void LocalGameServices::Authenticate() {
    if (!m_AsksPassword || !m_Password.empty()) {
        Tell(EAuthStatus::Authenticated, {});
    } else if (m_Asker) {
        Engine::Post(Guarded(this, [this] { m_Asker(m_ProfileId, EProfileRefusal::None); }));
    } else {
        Tell(EAuthStatus::NotAvailable, "Nothing can ask for the profile's password");
    }
}

void LocalGameServices::SignInAs(std::string name, std::string password, bool isNew) {
    m_ProfileId = std::move(name);
    m_Password = std::move(password);
    m_IsNew = isNew;
    Tell(EAuthStatus::Authenticated, {});
}

void LocalGameServices::Decline() {
    Tell(EAuthStatus::NotAvailable, "The player didn't sign in");
}

void LocalGameServices::SignOut() {
    m_IsAuthenticated = false;
}

void LocalGameServices::Refused(EProfileRefusal refusal) {
    SignOut();
    m_Password.clear();
    m_IsNew = false;
    if (m_AsksPassword && m_Asker)
        Engine::Post(Guarded(this, [this, refusal] { m_Asker(m_ProfileId, refusal); }));
}

void LocalGameServices::LoadServerCredentials(CredentialsReply reply) {
    ServerCredentials credentials{.serverAuthCode = LocalPlayerId()};
    credentials.proof.password = m_Password;
    credentials.proof.isNew = m_IsNew;
    Engine::Post([reply = std::move(reply), credentials = std::move(credentials)] {
        reply(credentials, credentials.serverAuthCode.empty() ? "Nobody is signed in" : "");
    });
}

} // namespace ff::host
