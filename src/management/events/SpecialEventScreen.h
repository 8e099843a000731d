// One special event: its points, its milestones and its end. The progress is in the player's state, and every change
// of it is reported to the backend, which hands it back at the next login.
//
// An event is active while it is the backend's current one and has not been settled; between its start and its end it
// collects points. After the end, what was earned can still be claimed, and then the event is settled.
#pragma once

#include "management/events/SpecialEventRules.h"
#include "platform/backend/BackendRecords.h"
#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class CollectionChampionScreen;
class CustomerWaypoint;
class Image;
class Label;
class OpenGhostPackScreen;
class TimeCountdown;
enum class ESpecialEventStep;
struct CEventPlayer_AddGem;
struct CEventPlayer_ChangeScene;
struct CFabEvent_FinishPlayfabDataLoading;
struct CFabEvent_SpecialEventUpdateCallback;

class SpecialEventScreen final : public ModalScreen {
public:
    void AddMilestone(const Milestone& milestone);
    void Init();
    void OnPressClaimCurrentReward() { OnPressClaimReward(m_GoalClaimedIndex); }
    void OnPressClaimReward(int index);
    void OnPressCloseEventEndScreen();
    void OnPressGoToShop();
    void OnPressSpecialEventCustomer();

    /// The event that this screen serves.
    int m_EventScreenIndex = SpecialEventId::kNone;
    /// By milestone.
    List<Handle<Label>> m_RewardRequirementTextList, m_RewardAmountTextList;
    ObjectList m_LockImageList, m_TickImageList, m_ClaimRewardBtnPosList;
    /// Terms, by EClaimVerdict.
    List<std::string> m_ErrorTextList;

    Handle<SceneObject> m_EventEndScreenGroup, m_SpecialEventBtn, m_SpecialEventShopDeco;
    /// On the floor button: a new event that has not been looked at yet.
    Handle<SceneObject> m_NotificationGrp;
    Handle<SceneObject> m_ArrowGrp1, m_ArrowGrp2, m_ClaimRewardBtn, m_ErrorTextGrp, m_EventEndedText;
    Handle<Label> m_ErrorText, m_GemCardAmountText, m_EventEndedRewardAmountText;
    Handle<Image> m_FillImage;
    Handle<TimeCountdown> m_EventCountdownTimer;

    Handle<OpenGhostPackScreen> m_OpenGhostPackScreen;
    Handle<CollectionChampionScreen> m_CollectionChampionScreen;
    Handle<CustomerWaypoint> m_CustomerManager;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnApplicationPause(bool /*isPaused*/) override { SendPendingTaps(); }
    void OnApplicationQuit() override { SendPendingTaps(); }
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    // ---- Phases
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    template <class Record>
    void OnShopReady(const Record&) {
        InitIfOverdue();
    }
    void InitIfOverdue();
    void Join();
    void EvaluateClaimedAllReward();
    void EvaluateShowEventEndPage();
    void Settle(int pointsToConvert, bool showsOverlay);
    void OnSpecialEventEndCallback(const CFabEvent_SpecialEventUpdateCallback& answer);
    static RequestId Report(ESpecialEventStep step, int value, bool showsOverlay = false);

    // ---- Points and rewards
    bool CountsGems() const { return m_EventScreenIndex != SpecialEventId::kPumpkinParade; }
    void AddPoints(int points);
    void OnAddGem(const CEventPlayer_AddGem& event);
    void OnChangeScene(const CEventPlayer_ChangeScene&) { SendPendingTaps(); }
    void SendPendingTaps();
    void OnSpecialEventUpdateCallback(const CFabEvent_SpecialEventUpdateCallback& answer);
    void ShowReward(const Milestone& milestone, int gems);
    static void ShowGems(int gems);

    // ---- Display
    void ShowTimeLeft();
    /// Turns the points into cards.
    void EvaluateCardCount();
    void ShowLocks();
    void ShowClaimed();
    void ShowOnFloor(bool isShown);

    /// By milestone: its reward, the cards that it takes, and whether the backend pays it in gems.
    List<Milestone> m_MilestoneList;
    List<int> m_RewardRequirementAmountList;
    List<bool> m_IsGemReward;

    bool m_HasInit = false;
    bool m_IsEventActive = false;
    bool m_IsEventStarted = false;
    bool m_IsEventEnded = false;
    /// `m_EventScreenIndex`, once the event has been joined.
    int m_EventIndex = SpecialEventId::kNone;
    /// The points: gems spent, or taps.
    int m_GemSpentAmount = 0;
    int m_GemCardAmount = 0;
    /// How many milestones are claimed, and so the index of the next.
    int m_GoalClaimedIndex = 0;
    /// The event's day, and the one that the locks show.
    int m_DayPassed = 0, m_LastDayPassed = 0;
    /// Taps that the backend has not been told of yet.
    int m_PointCollected = 0;
};

} // namespace ff
