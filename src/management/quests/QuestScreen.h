// The quest sheet: the quests that are closest to done, which pay gems, over a list of generated to-do targets, which
// pay coins.
#pragma once

#include "core/state/SavedRecords.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class Label;
class QuestUI;
class TargetTodoUI;
struct CEventPlayer_ItemSold;
struct CEventPlayer_OnOpenCardPack;
struct CEventPlayer_ResetQuest;
struct CEventPlayer_ShelfUnlocked;
struct CEventPlayer_ShelfUpgraded;
struct CEventPlayer_ShopUpgraded;
struct CEventPlayer_TutorialFinished;
struct QuestData;
struct ToDoStep;

class QuestScreen final : public GenericSliderScreen {
public:
    /// The longest list that the generator makes.
    static constexpr int kMaxToDoTargets = 8;

    void Init() override;
    void OnPressShowAchievement();

    // ---- Quests. Only their levels are stored; their progress is read from the player's state.

    static int GetCurrentAmount(EQuestType questType);
    void ArrangeQuestUI();
    void EvaluateQuestUI();
    /// Recounts the badge, unless the screen is open.
    void EvaluateNotificationCount();
    void OnQuestCompleted() { ArrangeQuestUI(); }

    // ---- To-do targets, which live in `CPlayerData::m_QuestToDoDataList`

    /// Drops the targets that no longer apply, and makes a new list if one or none is left.
    void EvaluateQuestToDoUI();
    void UpdateToDoUI();
    /// Moves on to the next list once every row is claimed.
    void OnToDoQuestComplete();

    // ---- Their generator. `highestSupply` is the last supply that is unlocked; a kind of `None` means no target.

    static List<QuestToDoData> GenerateToDoList();
    static QuestToDoData GenerateSellItemQuest(EUpgradeType highestSupply);
    static QuestToDoData GenerateUpgradeRestockQuest(EUpgradeType highestSupply);
    /// Asks for one level of that upgrade.
    static QuestToDoData GenerateUpgradeQuest(EUpgradeType upgradeType);
    static QuestToDoData GenerateUpgradeEarningQuest(EUpgradeType highestSupply);
    static QuestToDoData GenerateUnlockShelfQuest(int unlockedShelves);
    static QuestToDoData GenerateUpgradeCustomerQuest();
    static QuestToDoData GenerateUpgradeShelfQuest(int shelfLevels);
    static QuestToDoData GenerateOpenPackQuest(EUpgradeType highestSupply);
    static BigNumberValue GetTodoReward(int difficulty);
    static int GetTodoFame(int difficulty);
    static int GetIdealUpgradeLevel();

    int m_MaxQuestShownAmount = 6;
    Handle<Label> m_NotificationText;
    Handle<SceneObject> m_NotificationGrp;
    /// The quest rows are put in the list right after this.
    Handle<SceneObject> m_QuestHeading;
    /// Shown in place of the quests when none is left.
    Handle<SceneObject> m_NoQuestGrp;
    Handle<SceneObject> m_ToDoHeading;
    List<Handle<TargetTodoUI>> m_TargetTodoUIList;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    template <class Record>
    void OnProgressMade(const Record&) {
        EvaluateNotificationCount();
    }
    /// Lists the quests that are unlocked and have a goal left, and shows on the badge how many are complete.
    void RankOpenQuests();
    void PickQuests();
    /// Shows how many quests and targets can be claimed.
    void ShowBadge();

    // The rows are hidden while the sheet is closed, so the screen counts for them.
    void OnItemSold(const CEventPlayer_ItemSold& event);
    void OnOpenCardPack(const CEventPlayer_OnOpenCardPack& event);
    void OnShelfUnlocked(const CEventPlayer_ShelfUnlocked& event);
    void OnShelfUpgraded(const CEventPlayer_ShelfUpgraded& event);
    void OnShopUpgraded(const CEventPlayer_ShopUpgraded& event);
    void OnTutorialFinished(const CEventPlayer_TutorialFinished& event);
    void OnResetQuest(const CEventPlayer_ResetQuest& event);
    void ListenForTargets();
    /// Counts a step for the targets that have rows, and shows what it counted.
    void CountForTargets(const ToDoStep& step);
    /// Counts as complete a target whose upgrade can go no higher.
    void CompleteIfUpgradeAtEnd(QuestToDoData& target);
    void ShowToDoRows(bool isShown);

    List<Handle<QuestUI>> m_QuestUIList;
    List<Handle<QuestUI>> m_ActiveQuestUIList;
    /// Side by side: the open quests in the table's order, the share of each that is done, and its rank.
    List<EQuestType> m_QuestTypeList;
    List<float> m_QuestCompletePercentList;
    List<int> m_QuestCompleteGapList;
    int m_QuestAvailableClaimAmount = 0;
    /// Nothing counts for the targets before their rows have first been set up.
    bool m_HasToDoRows = false;
    /// Those that are shown, from the top.
    List<EQuestType> m_SortedQuestTypeList;
    List<const QuestData*> m_DisplayedQuestData;
};

} // namespace ff
