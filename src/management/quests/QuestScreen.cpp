#include "management/quests/QuestScreen.h"

#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/quests/QuestRules.h"
#include "management/quests/QuestUI.h"
#include "platform/Numeric.h"
#include "platform/ui/Label.h"
#include "services/achievements/AchievementManager.h"

namespace ff {

namespace {

/// Quests that follow upgrades, one each and in the same order.
struct QuestRun {
    EQuestType first, last;
    EUpgradeType firstUpgrade;
};
constexpr QuestRun kQuestRuns[]{
    {EQuestType::CommonPackRestock, EQuestType::LegendBoxRestock, EUpgradeType::BasicCardPackSupply},
    {EQuestType::CommonPackEarningUp, EQuestType::LegendBoxEarningUp, EUpgradeType::CommonPackEarningUp},
    {EQuestType::CustomerSpendingPower, EQuestType::CustomerLegendCollectorSpawnRate,
     EUpgradeType::CustomerSpendingPower},
};

int SumOfShelfLevels() {
    int levels = 0;
    for (const ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryData)
        levels = SaturatingAdd(levels, shelf.level);
    return levels;
}

struct OpenQuest {
    const QuestData* data;
    int current;
    int goal;
};

/// The quests that are unlocked and have a goal left, in the table's order.
List<OpenQuest> OpenQuests() {
    List<OpenQuest> quests;
    for (const QuestData& quest : Tables::Stock().m_QuestDataList) {
        const int level = CPlayerData::m_QuestLevelList[quest.questType];
        const bool isLocked = quest.unlockConditionType != EUpgradeType::None &&
                              CPlayerData::m_UpgradeList[quest.unlockConditionType] < quest.unlockConditionLevel;
        if (!isLocked && quest.amountRequiredList.HasIndex(level))
            quests.push_back({&quest, QuestScreen::GetCurrentAmount(quest.questType), quest.amountRequiredList[level]});
    }
    return quests;
}

void AnnounceOpen(bool isOpen) {
    CEventManager::QueueEvent(CEventPlayer_UpdateBottomGroupUI(CEventPlayer_UpdateBottomGroupUI::kQuests, isOpen));
}

} // namespace

void QuestScreen::OnCreated() {
    GenericSliderScreen::OnCreated();
    m_QuestUIList = CastUIListTo<QuestUI>();
}

void QuestScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &QuestScreen::OnProgressMade<CEventPlayer_AddFame>);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnProgressMade<CEventPlayer_OnCloseUpgradeScreen>);
    ListenForTargets();
}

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

int QuestScreen::GetCurrentAmount(EQuestType questType) {
    if (questType == EQuestType::CardCollected)
        return CPlayerData::GetCardCollectedAmount(false);
    if (questType == EQuestType::UnlockedShelf)
        return static_cast<int>(std::ranges::count(CPlayerData::m_IsShelfUnlocked, true));
    if (questType == EQuestType::UpgradedShelf)
        return SumOfShelfLevels();
    for (const QuestRun& run : kQuestRuns) {
        if (questType >= run.first && questType <= run.last) {
            const int offset = static_cast<int>(questType) - static_cast<int>(run.first);
            return CPlayerData::m_UpgradeList[static_cast<int>(run.firstUpgrade) + offset];
        }
    }
    return 0;
}

void QuestScreen::ArrangeQuestUI() {
    for (SceneObject* row : m_UIList) {
        row->SetActive(false);
        row->SetParent(m_PoolUIGrp);
    }
    m_ActiveQuestUIList.clear();

    const List<OpenQuest> quests = OpenQuests();
    List<int> ranks;
    for (const OpenQuest& quest : quests)
        ranks.push_back(QuestRank(*quest.data, quest.current, quest.goal));

    int place = m_VerticalLayoutGrp->Children().IndexOf(m_QuestHeading.Get());
    for (const int picked : PickLowestRanks(ranks, m_MaxQuestShownAmount)) {
        QuestUI& row = *m_QuestUIList[m_ActiveQuestUIList.Count()];
        row.SetupQuest(this, *quests[picked].data);
        row.Object().SetParent(m_VerticalLayoutGrp);
        row.Object().SetSiblingIndex(++place);
        row.Object().SetActive(true);
        m_ActiveQuestUIList.push_back(row);
    }
    m_NoQuestGrp->SetActive(m_ActiveQuestUIList.empty());
    ShowNotificationCount();
}

void QuestScreen::EvaluateQuestUI() {
    for (QuestUI* row : m_ActiveQuestUIList)
        row->UpdateUI();
}

void QuestScreen::EvaluateNotificationCount() {
    if (!m_IsScreenOpen)
        ShowNotificationCount();
}

void QuestScreen::ShowNotificationCount() {
    const auto claimable =
        std::ranges::count_if(OpenQuests(), [](const OpenQuest& quest) { return quest.current >= quest.goal; });
    m_NotificationText->SetText(Text::Number(claimable));
    m_NotificationGrp->SetActive(claimable > 0);
}

} // namespace ff
