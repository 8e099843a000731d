// One step of the tutorial: what it opens, what the guide points at, and what ends it. It is showing exactly while its
// object is, and only then does it count time and listen.
#pragma once

#include "lifecycle/tutorial/TutorialCue.h"
#include "lifecycle/tutorial/TutorialRules.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class GenericSliderScreen;
class Image;
class Label;
class OpenPackScreen;
class ShelfSelector;
class StartPlayerNameScreen;
class TutorialManager;
class UpgradeScreen;
struct CEventPlayer_AddCoin;
struct CEventPlayer_StockUpdated;

class TutorialSubGroup : public ListedComponent<TutorialSubGroup> {
public:
    /// The step that is showing, if any.
    static TutorialSubGroup* Showing() { return AllAwake().empty() ? nullptr : AllAwake().back(); }

    void Init(TutorialManager* tutorialManager, int index);
    void ShowGroup();
    void HideGroup();
    void OnPressGoNextButton(bool playSound);
    /// Opens whichever of the step's screens are closed.
    void OpenScreens();
    /// The player has the settings open.
    bool IsOnHold() const;
    void UpdateFillBarStock();
    void UpdateFillBarCardSold();

    // ---- What it shows

    /// The guide takes the first that applies. So a step leads on through several taps, and back from a wrong turn.
    List<TutorialCue> m_Cues;
    /// That row's button becomes the target of the first cue.
    Handle<UpgradeScreen> m_UpgradeScreen;
    int m_UpgradeScreenParentIndex = -1;
    Handle<SceneObject> m_ShowObjectWhenStart, m_HideObjectWhenEnd;
    /// Of the manager's hidden objects, those that come back when this step ends.
    List<int> m_UnhideObjectIndex;
    /// Variants for the top bar in its usual and in its lowered place.
    ObjectList m_NoneOffsetUIObjectGroup, m_OffsetUIObjectGroup;
    Handle<Image> m_FillBar;
    Handle<Label> m_FillText;

    // ---- What it opens

    Handle<GenericSliderScreen> m_OpenScreen;
    Handle<ShelfSelector> m_OpenShelfScreen;
    /// A player without a basic pack is given one.
    Handle<OpenPackScreen> m_OpenPackScreen;
    Handle<StartPlayerNameScreen> m_StartPlayerNameScreen;
    Handle<SceneObject> m_CameraFocusObject;

    // ---- What ends it, beside the guide's button

    /// Seconds; negative means never.
    float m_GoNextAfterTime = -1;
    /// Asked in every frame: for what raises no event, and for what is done already or can't be done.
    std::function<bool()> m_GoNextWhen;
    bool m_GoNextAfterPressUpgradeScreen = false;
    bool m_GoNextAfterCloseUpgradeScreen = false;
    bool m_GoNextAfterPressRestockScreen = false;
    bool m_GoNextAfterCloseRestockScreen = false;
    bool m_GoNextAfterGetTargetBasicPack = false;
    /// The stock that this waits for; 0 means never.
    int m_TargetBasicPackCount = tutorial::kPackGoal;
    /// Waits until the sales have earned a collection pack.
    bool m_GoNextAfterSoldBasicPack = false;
    bool m_GoNextAfterReduceMoney = false;
    bool m_GoNextAfterPressInventoryScreen = false;
    bool m_GoNextAfterCloseInventoryScreen = false;
    bool m_GoNextAfterPressOpenCollectiblePackScreen = false;
    bool m_GoNextAfterCloseOpenCollectiblePackScreen = false;
    bool m_GoNextAfterEarnFame = false;
    bool m_GoNextAfterUpgrade = false;
    bool m_GoNextAfterAddItemToShelf = false;
    bool m_GoNextAfterUpgradeShelf = false;
    bool m_GoNextAfterCloseNameScreen = false;

private:
    void OnActivated() override;
    void OnFrame() override;
    void OnStockUpdated(const CEventPlayer_StockUpdated& event);
    void OnSoldBasicPack(const CEventPlayer_AddCoin& event);
    template <class Event>
    void OnAwaitedEvent(const Event& event);
    template <class Event>
    void GoNextOn(bool isWanted);

    void GoNext();
    void RecordProgress() const;
    void ApplyNumberedRules();
    void UpdateFillBar(int count);

    Handle<TutorialManager> m_TutorialManager;
    int m_SubGroupIndex = 0;
    /// The most that the bar has shown.
    int m_FillAmount = 0;
    /// Seconds into the step.
    float m_Timer = 0;
};

} // namespace ff
