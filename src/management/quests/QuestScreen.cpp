/*
 * Ranks the open quests, lays the best ranked ones out as rows under a heading, and keeps the
 * badge with the number of rewards to claim. ArrangeQuestUI is the full path: RankOpenQuests fills
 * the side by side lists from the quest table and the player's state, PickQuests turns the lowest
 * ranks into table rows, and the pooled QuestUI rows are then set up in that order. While the
 * sheet is closed, progress events run the ranking alone, which is enough for the badge. The badge
 * adds the claimable to-do targets, so it is shown again whenever either side changes.
 */
#include "management/quests/QuestScreen.h"

#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/quests/QuestRules.h"
#include "management/quests/QuestUI.h"
#include "management/shelves/ShelfRules.h"
#include "platform/Numeric.h"
#include "platform/ui/Label.h"
#include "services/achievements/AchievementManager.h"

namespace ff {

namespace {

/// Quests that follow upgrades, one each and in the same order.
struct QuestRun {
    // Both ends belong to the run. The quest types between them must be as contiguous as the
    // upgrades that start at firstUpgrade, since GetCurrentAmount maps one to the other by offset
    // alone.
    EQuestType first, last;
    EUpgradeType firstUpgrade;
};
constexpr QuestRun kQuestRuns[]{
    {EQuestType::CommonPackRestock, EQuestType::LegendBoxRestock, EUpgradeType::BasicCardPackSupply},
    {EQuestType::CommonPackEarningUp, EQuestType::LegendBoxEarningUp, EUpgradeType::CommonPackEarningUp},
    {EQuestType::CustomerSpendingPower, EQuestType::CustomerLegendCollectorSpawnRate,
     EUpgradeType::CustomerSpendingPower},
};

// A quest with no unlock condition is open from the start. Otherwise the upgrade's level must
// reach the condition: with a condition of level 5, level 4 is still locked and level 5 is open.
bool IsLocked(const QuestData& quest) {
    return quest.unlockConditionType != EUpgradeType::None &&
           CPlayerData::m_UpgradeList[quest.unlockConditionType] < quest.unlockConditionLevel;
}

void AnnounceOpen(bool isOpen) {
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kQuests, isOpen));
}

} // namespace

void QuestScreen::OnCreated() {
    GenericSliderScreen::OnCreated();
    m_QuestUIList = CastUIListTo<QuestUI>();
}

// Both events end in EvaluateNotificationCount through OnProgressMade. The targets have listeners
// of their own, because their progress is counted from events instead of being read from the
// player's state.
void QuestScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &QuestScreen::OnProgressMade<CEventPlayer_AddFame>);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnProgressMade<CEventPlayer_OnCloseUpgradeScreen>);
    ListenForTargets();
}

// The first ranking shows a badge without targets, as m_HasToDoRows is still false.
// EvaluateQuestToDoUI then sets up the target rows and shows the badge again with both.
void QuestScreen::Init() {
    GenericSliderScreen::Init();
    ArrangeQuestUI();
    EvaluateQuestToDoUI();
}

void QuestScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    ArrangeQuestUI();
    // An upgrade may have reached its last level short of its target.
    UpdateToDoUI();
    AnnounceOpen(true);
}

void QuestScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    AnnounceOpen(false);
}

void QuestScreen::OnPressShowAchievement() {
    SoundManager::GenericConfirm();
    AchievementManager::ShowAchievementsUI();
}

// Nothing is stored here, so the result follows the player's state at once. A type that has no
// case and lies in no run gives 0.
int QuestScreen::GetCurrentAmount(EQuestType questType) {
    if (questType == EQuestType::CardCollected)
        return CPlayerData::GetCardCollectedAmount(false);
    if (questType == EQuestType::UnlockedShelf)
        return static_cast<int>(std::ranges::count(CPlayerData::m_IsShelfUnlocked, true));
    if (questType == EQuestType::UpgradedShelf)
        return SumOfShelfLevels();
    for (const QuestRun& run : kQuestRuns) {
        if (questType >= run.first && questType <= run.last) {
            // The second quest of a run has offset 1 and so reads the upgrade right after
            // firstUpgrade.
            const int offset = static_cast<int>(questType) - static_cast<int>(run.first);
            return CPlayerData::m_UpgradeList[static_cast<int>(run.firstUpgrade) + offset];
        }
    }
    return 0;
}

void QuestScreen::ArrangeQuestUI() {
    // All rows go back to the pool first, so a row that showed a quest last time can't linger in
    // the layout.
    for (SceneObject* row : m_UIList) {
        row->SetActive(false);
        row->SetParent(m_PoolUIGrp);
    }
    m_ActiveQuestUIList.clear();

    // PickQuests reads the lists that this fills, so the order matters.
    RankOpenQuests();
    PickQuests();

    // Taken after the old rows have left the layout. With the heading at 2, the rows land at 3, 4
    // and so on, in ranked order.
    int place = m_VerticalLayoutGrp->Children().IndexOf(m_QuestHeading.Get());
    for (const QuestData* quest : m_DisplayedQuestData) {
        // The count of active rows is also the index of the next free one, so m_QuestUIList needs
        // at least as many rows as there are quests picked.
        QuestUI& row = *m_QuestUIList[m_ActiveQuestUIList.Count()];
        row.SetupQuest(this, *quest);
        row.Object().SetParent(m_VerticalLayoutGrp);
        row.Object().SetSiblingIndex(++place);
        row.Object().SetActive(true);
        m_ActiveQuestUIList.push_back(row);
    }
    m_NoQuestGrp->SetActive(m_ActiveQuestUIList.empty());
}

void QuestScreen::EvaluateQuestUI() {
    for (QuestUI* row : m_ActiveQuestUIList)
        row->UpdateUI();
}

void QuestScreen::EvaluateNotificationCount() {
    if (!m_IsScreenOpen)
        RankOpenQuests();
}

// Also refreshes the badge, so callers needn't. The three lists are cleared and filled together,
// because PickQuests uses a position in one as an index into another.
void QuestScreen::RankOpenQuests() {
    m_QuestTypeList.clear();
    m_QuestCompletePercentList.clear();
    m_QuestCompleteGapList.clear();
    for (const QuestData& quest : Tables::Stock().m_QuestDataList) {
        const int level = CPlayerData::m_QuestLevelList[quest.questType];
        // The level is the index of the next goal. A quest whose goals are all reached has no such
        // index and drops out.
        if (IsLocked(quest) || !quest.amountRequiredList.HasIndex(level))
            continue;
        const int current = GetCurrentAmount(quest.questType);
        const int goal = quest.amountRequiredList[level];
        m_QuestTypeList.push_back(quest.questType);
        m_QuestCompletePercentList.push_back(static_cast<float>(current) / static_cast<float>(goal));
        m_QuestCompleteGapList.push_back(QuestRank(quest, current, goal));
    }
    // A share of 1 is enough: 50 of 50 counts, 49 of 50 doesn't.
    m_QuestAvailableClaimAmount =
        static_cast<int>(std::ranges::count_if(m_QuestCompletePercentList, [](float share) { return share >= 1; }));
    ShowBadge();
}

void QuestScreen::ShowBadge() {
    // The targets pay coins rather than gems, and are as much to claim.
    const int targets = m_HasToDoRows && CPlayerData::m_HasFinishedTutorial
                            ? ClaimableToDoCount(CPlayerData::m_QuestToDoDataList, m_TargetTodoUIList.Count())
                            : 0;
    // Before the rows are set up or the tutorial is finished, the targets add 0 and the badge
    // counts quests alone.
    const int claimable = m_QuestAvailableClaimAmount + targets;
    m_NotificationText->SetText(Text::Number(claimable));
    m_NotificationGrp->SetActive(claimable > 0);
}

void QuestScreen::PickQuests() {
    m_SortedQuestTypeList.clear();
    m_DisplayedQuestData.clear();
    // The picks are positions in m_QuestCompleteGapList, not quest types, so they are looked up in
    // m_QuestTypeList, which has the same order.
    for (const int picked : PickLowestRanks(m_QuestCompleteGapList, m_MaxQuestShownAmount))
        m_SortedQuestTypeList.push_back(m_QuestTypeList[picked]);
    // The table is indexed by quest type. The pointers refer to its own rows, which the QuestUI
    // rows go on using after this.
    for (const EQuestType type : m_SortedQuestTypeList)
        m_DisplayedQuestData.push_back(&Tables::Stock().m_QuestDataList[type]);
}

} // namespace ff
