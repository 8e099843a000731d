/*
 * Signs the player in from what is at hand: a password given in this run, else a token kept in the
 * preferences, else a question to the player. Status changes, questions and credentials go out
 * through Engine::Post rather than from within the call. The proof isn't checked here: Proven
 * keeps the token of one that was accepted, and Refused drops both password and token and asks
 * again.
 */
#include "host/backend/LocalGameServices.h"

#include "platform/Engine.h"
#include "platform/storage/Preferences.h"

namespace ff::host {
namespace {

// Kept like the device's other secrets, on the device alone.
constexpr std::string_view kTokenKey = "ProfileToken";
constexpr std::string_view kTokenProfileKey = "ProfileTokenName";

} // namespace

// More than a getter: on success it also switches m_ProfileId to the token's profile. A token
// without a name, or a name without a token, counts as none and leaves the profile as it was.
std::string LocalGameServices::KeptToken() {
    if (!m_AsksPassword)
        return {};
    std::string token = Preferences::GetString(kTokenKey);
    const std::string profile = Preferences::GetString(kTokenProfileKey);
    if (token.empty() || profile.empty())
        return {};
    // As the device's game services would, it signs in to the profile that it last signed in to.
    m_ProfileId = profile;
    return token;
}

void LocalGameServices::ForgetToken() {
    Preferences::DeleteKey(kTokenKey);
    Preferences::DeleteKey(kTokenProfileKey);
}

// Ignored once signed out, so a proof that comes late doesn't bring back the token that SignOut
// deleted.
void LocalGameServices::Proven(const std::string& profileToken) {
    if (!m_AsksPassword || !m_IsAuthenticated)
        return;
    Preferences::SetString(kTokenProfileKey, m_ProfileId);
    Preferences::SetString(kTokenKey, profileToken);
}

// m_IsAuthenticated changes only when the posted code runs, just before the listener hears of it.
// Until then LocalPlayerId still answers from the earlier state.
void LocalGameServices::Tell(EAuthStatus status, const std::string& error) {
    Engine::Post(Guarded(this, [this, status, error] {
        m_IsAuthenticated = status == EAuthStatus::Authenticated;
        if (m_Listener)
            m_Listener(status, error);
    }));
}

void LocalGameServices::Authenticate() {
    if (!m_AsksPassword || !m_Password.empty() || !KeptToken().empty()) {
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

// Takes effect at once and tells no listener. The password stays in memory, so the next
// Authenticate succeeds unasked; Refused clears it as well.
void LocalGameServices::SignOut() {
    m_IsAuthenticated = false;
    ForgetToken();
}

void LocalGameServices::Refused(EProfileRefusal refusal) {
    SignOut();
    m_Password.clear();
    m_IsNew = false;
    if (m_AsksPassword && m_Asker)
        Engine::Post(Guarded(this, [this, refusal] { m_Asker(m_ProfileId, refusal); }));
}

void LocalGameServices::LoadServerCredentials(CredentialsReply reply) {
    // The token first: it names the profile that it proves.
    std::string token = m_Password.empty() ? KeptToken() : std::string();
    // While nobody is signed in LocalPlayerId is empty, and the reply below then carries an error.
    ServerCredentials credentials{.serverAuthCode = LocalPlayerId()};
    credentials.proof.password = m_Password;
    credentials.proof.isNew = m_IsNew;
    credentials.proof.token = std::move(token);
    Engine::Post([reply = std::move(reply), credentials = std::move(credentials)] {
        reply(credentials, credentials.serverAuthCode.empty() ? "Nobody is signed in" : "");
    });
}

} // namespace ff::host
