// Chooses how the game signs in at start, and follows the player in and out of the device's game services.
#pragma once

#include "core/CSingleton.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/GameServices.h"

#include <string>

namespace ff {

class GameServiceManager final : public CSingleton<GameServiceManager> {
public:
    /// Signs in the way the player last did.
    static void GameServiceCheck();
    /// With a backend login, the outcome is a CFabEvent_LinkGameServiceCallback.
    static void ConnectGameService();
    static bool IsAuthenticated();
    static bool IsAvailable();
    /// Logs out of the backend too, and restarts the game.
    static void SignOut(bool changeSignInMethod);

    static void OnAuthStatusChange(EAuthStatus status, const std::string& error);
    static void OnPlayerLoginSuccess();
    /// Links the signed-in identity to the current account, or logs in with it if there is none.
    static void LoadExternalAuthenticationCredentials();
    static void AuthenticationCompletion(bool success, const std::string& error);
    /// Whether the backend turned away the profile that a login or a link named, as for a wrong password. If so, the
    /// player is signed out of the game services and asked again.
    static bool TakeProfileRefusal(EBackendError error);

    /// The local player is signed in, and that has been handled.
    static inline bool m_PlayerHasLoggedIn = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

    static Routine SignInAtStart();

    bool m_IsInstance = false;
};

} // namespace ff
