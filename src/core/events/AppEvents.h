// The life of the application: loading, saving, reloading and quitting.
#pragma once

#include "core/enums/AppEnums.h"
#include "core/events/CEventManager.h"

namespace ff {

/// The local save is loaded and applied. Comes again after every scene reload.
struct CEventPlayer_GameDataFinishLoaded : CEvent {};

/// The server's data is in: the shop may start. Comes again after every scene reload.
struct CFabEvent_FinishPlayfabDataLoading : CEvent {};

/// The shop is visible and playable.
struct CEventPlayer_FinishHideLoadingScreen : CEvent {};

/// The seconds away, by the server's clock. Comes once per login.
struct CFabEvent_EvaluateTimePassed : CEvent {
    explicit CFabEvent_EvaluateTimePassed(int timePassed) : m_TimePassed(timePassed) {}

    int m_TimePassed;
};

/// Asks for the scene to be reloaded.
struct CEventPlayer_ChangeScene : CEvent {
    explicit CEventPlayer_ChangeScene(ELevelName sceneName) : m_SceneName(sceneName) {}

    ELevelName m_SceneName;
};

/// The player's state went back to a new game's, and the cloud copy goes with it. It is delivered at once with
/// `OnNotify`.
struct CEventPlayer_GameDataReset : CEvent {};

/// Asks for a save to the file and to the cloud, now.
struct CEventPlayer_ForceCloudSave : CEvent {};

/// The game is about to save and may not run another frame of this scene: whoever still owes the player a reward pays
/// it now. It is delivered at once with `OnNotify`, and so must the payment be.
struct CEventPlayer_SettleRewards : CEvent {};

struct CEventPlayer_PlayerQuiting : CEvent {};

struct CEventPlayer_VolumeChanged : CEvent {};

} // namespace ff
