// One part of the tutorial: a sequence of steps that runs while the player's tutorial index is its own. The end of the
// last part pays the starting gift and lets the rest of the game begin.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class GameCameraMovement;
class ModalScreen;
class Raycaster;
class TutorialSubGroup;
struct CEventPlayer_FinishHideLoadingScreen;
struct CFabEvent_FinishPlayfabDataLoading;

class TutorialManager : public Component {
public:
    /// Shows this part if it is the one that is due.
    void Init();
    /// At the player's current step.
    void ShowTutorial();
    void GoNextGroup(int currentSubgroupIndex, const List<int>& unhideObjectIndex);
    void TutorialFinish();
    void UnHideObject(int index);
    Routine StartFirstTutorialLevel();

    int m_TutorialIndex = 0;
    /// The parent of the steps, shown while this part runs.
    Handle<SceneObject> m_ScreenGroup;
    Handle<GameCameraMovement> m_Camera;
    /// The one screen that the player may open in any step. The step waits meanwhile.
    Handle<ModalScreen> m_Settings;
    List<Handle<TutorialSubGroup>> m_SubGroupList;
    /// Hidden when this part starts. Its steps show them again.
    ObjectList m_HiddenObjectList;
    /// Finishing moves the player's index on only with the first and without the second.
    bool m_IsMainMenuTutorial = true;
    bool m_SkipUpdateIndex = false;
    bool m_DisableCustomerSpawn = false;
    bool m_EnableCustomerSpawn = false;
    /// Started when this part finishes.
    Handle<TutorialManager> m_LinkToNextTutorialAfterFinish, m_LinkToNextTutorialAfterFinish2;
    /// Finished along with it.
    Handle<TutorialManager> m_HideTutorialAfterFinish;
    /// Optional. Off until the whole tutorial is over.
    Handle<Raycaster> m_WorldUIRaycaster;

private:
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    Routine DelayInit();
    void AdvancePlayerIndex();

    /// The backend's data is in.
    bool m_HasInit = false;
    bool m_HasFinishedTutorial = false;
};

} // namespace ff
