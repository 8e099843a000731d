// Keeping the list of to-do targets, and counting what happens in the shop for them.
#include "management/quests/QuestScreen.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/CardEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/UpgradeDataList.h"
#include "management/quests/QuestRules.h"
#include "management/quests/TargetTodoUI.h"

namespace ff {

// The handler's parameter decides which event it gets, so a new kind of target needs a handler and
// a line here.
void QuestScreen::ListenForTargets() {
    CEventManager::ListenWhileActive(this, &QuestScreen::OnItemSold);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnOpenCardPack);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShelfUnlocked);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShelfUpgraded);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShopUpgraded);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnTutorialFinished);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnResetQuest);
}

// ---- Progress

void QuestScreen::CountForTargets(const ToDoStep& step) {
    // Progress made before the rows exist, during the tutorial or while m_IsRebornChecking is set
    // is not counted later either.
    if (!m_HasToDoRows || !CPlayerData::m_HasFinishedTutorial || CPlayerData::m_IsRebornChecking)
        return;
    // Only as many targets as there are rows take part; those further down the list wait at their
    // present count. The places that come back are list positions, which is what a row's m_Index
    // holds.
    const ToDoCounted counted = CountToDoStep(CPlayerData::m_QuestToDoDataList, m_TargetTodoUIList.Count(), step);
    for (TargetTodoUI* row : m_TargetTodoUIList)
        if (counted.places.Contains(row->m_Index))
            row->ShowProgress();
    for (int completed = 0; completed < counted.completed; ++completed)
        SoundManager::PlayAudio("SFX_New");
    // Partial progress doesn't change what can be claimed, so the badge is left alone unless a
    // target was completed.
    if (counted.completed > 0)
        ShowBadge();
}

void QuestScreen::OnItemSold(const CEventPlayer_ItemSold& event) {
    CountForTargets({.kind = EToDoType::SellPack, .amount = event.m_Amount, .item = event.m_ItemType});
}

void QuestScreen::OnOpenCardPack(const CEventPlayer_OnOpenCardPack& event) {
    // Packs are matched by pack index and sales by item, so each handler fills in just the field
    // its kind needs.
    CountForTargets({.kind = EToDoType::OpenPack, .amount = event.m_Amount, .packIndex = event.m_PackIndex});
}

void QuestScreen::OnShelfUnlocked(const CEventPlayer_ShelfUnlocked&) {
    CountForTargets({.kind = EToDoType::UnlockShelf});
}

void QuestScreen::OnShelfUpgraded(const CEventPlayer_ShelfUpgraded&) {
    CountForTargets({.kind = EToDoType::UpgradeShelf});
}

void QuestScreen::OnShopUpgraded(const CEventPlayer_ShopUpgraded& event) {
    // An upgrade event doesn't say which kind of target it belongs to, so the step is offered to
    // all three kinds that carry an upgrade.
    for (const EToDoType kind : {EToDoType::Upgrade, EToDoType::UpgradeEarning, EToDoType::UpgradeCustomer})
        CountForTargets({.kind = kind, .upgrade = event.m_UpgradeType});
}

// ---- Upkeep

void QuestScreen::OnTutorialFinished(const CEventPlayer_TutorialFinished&) {
    // The list is brought up to date first, since ShowToDoRows shows only rows that have a target.
    // The second call shows them without consulting m_HasFinishedTutorial.
    EvaluateQuestToDoUI();
    ShowToDoRows(true);
}

void QuestScreen::OnResetQuest(const CEventPlayer_ResetQuest&) {
    // An empty list is below the minimum, so EvaluateQuestToDoUI draws a whole new one.
    CPlayerData::m_QuestToDoDataList.clear();
    EvaluateQuestToDoUI();
}

void QuestScreen::EvaluateQuestToDoUI() {
    List<QuestToDoData>& targets = CPlayerData::m_QuestToDoDataList;
    const bool hasEnoughShelves = GetCurrentAmount(EQuestType::UnlockedShelf) >= kShelfUnlockTargetLimit;
    // A kind outside the valid range has to go before the rows are set up, because a row uses the
    // kind as an index into its table of wordings.
    std::erase_if(targets, [&](const QuestToDoData& target) {
        return target.todoType <= EToDoType::None || target.todoType >= EToDoType::MAX ||
               (target.todoType == EToDoType::UnlockShelf && hasEnoughShelves);
    });
    // Two remaining targets are kept. A single one is replaced along with the list, whatever its
    // progress.
    if (targets.Count() <= 1)
        targets = GenerateToDoList();
    UpdateToDoUI();
}

void QuestScreen::UpdateToDoUI() {
    List<QuestToDoData>& targets = CPlayerData::m_QuestToDoDataList;
    for (TargetTodoUI* row : m_TargetTodoUIList) {
        if (!targets.HasIndex(row->m_Index))
            continue;
        // The target is settled before the row reads it: fitted first, then completed if its
        // upgrade is at the end, then shown.
        FitToDoTarget(targets[row->m_Index]);
        CompleteIfUpgradeAtEnd(targets[row->m_Index]);
        row->SetupTodoData(this);
    }
    // From here on events are counted and the badge includes targets, so it is set before
    // ShowBadge.
    m_HasToDoRows = true;
    ShowToDoRows(CPlayerData::m_HasFinishedTutorial);
    ShowBadge();
}

void QuestScreen::CompleteIfUpgradeAtEnd(QuestToDoData& target) {
    const UpgradeDataList* upgrade = ToDoUpgrade(target);
    // AddToDoProgress changes the target and therefore stands last: it runs only when the upgrade
    // is at its end and the tutorial is finished. The sound follows its result.
    if (upgrade && IsToDoUpgradeAtEnd(target, *upgrade, CPlayerData::m_UpgradeList[upgrade->upgradeType]) &&
        CPlayerData::m_HasFinishedTutorial && AddToDoProgress(target, ToDoGoal(target)))
        SoundManager::PlayAudio("SFX_New");
}

void QuestScreen::ShowToDoRows(bool isShown) {
    m_ToDoHeading->SetActive(isShown);
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->Object().SetActive(isShown && CPlayerData::m_QuestToDoDataList.HasIndex(row->m_Index));
}

void QuestScreen::OnToDoQuestComplete() {
    List<QuestToDoData>& targets = CPlayerData::m_QuestToDoDataList;
    // With 3 rows and 8 targets, claiming the first three removes them and brings up the next
    // three of the 5 left. After those, 2 remain, and once both are claimed the list is empty and
    // a new one is drawn.
    const auto shownEnd = targets.begin() + std::min(targets.Count(), m_TargetTodoUIList.Count());
    if (std::all_of(targets.begin(), shownEnd, [](const QuestToDoData& target) { return target.hasClaimedReward; })) {
        targets.erase(targets.begin(), shownEnd);
        EvaluateQuestToDoUI();
    }
    ShowBadge();
    // Runs after each claim, also when the list doesn't move on, so the claimed mark is saved at
    // once.
    PlayFabSaveData::SaveImportantGameData();
}

} // namespace ff
