// The close-game panel. It saves, and waits for a running cloud sync before it lets the game close.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

struct CEventPlayer_PlayerQuiting;

class QuitScreen : public Component {
public:
    // All three are ignored once the game is waiting to close.
    void OpenScreen();
    void CloseScreen();
    void PressCloseGameButton();

    Handle<SceneObject> m_ScreenGroup;
    /// Shown during the wait.
    Handle<SceneObject> m_LoadingScreenGroup;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnPlayerQuiting(const CEventPlayer_PlayerQuiting& /*event*/) { OpenScreen(); }
    Routine DelayQuitGame();

    bool m_ReadyToClose = false;
};

} // namespace ff
