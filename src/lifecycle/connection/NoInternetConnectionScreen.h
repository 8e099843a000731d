// Answers a lost connection by restarting the game, twice at most, and then lets the player go on offline.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class NoInternetConnectionScreen : public Component {
public:
    void ShowConnectionErrorAndResetGame();
    void ReconnectSuccess();

    Handle<SceneObject> m_ScreenGroup;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    Routine DelayRestartGame();

    template <class Event>
    void OnConnectionLost(const Event& /*event*/) {
        ShowConnectionErrorAndResetGame();
    }
    template <class Event>
    void OnConnected(const Event& /*event*/) {
        ReconnectSuccess();
    }

    RoutineId m_PendingRestart = RoutineId::None;
};

} // namespace ff
