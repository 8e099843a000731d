// Keeping the list of to-do targets, and passing what happens in the shop on to its rows.
#include "management/quests/QuestScreen.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/CardEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "management/quests/QuestRules.h"
#include "management/quests/TargetTodoUI.h"

namespace ff {

void QuestScreen::ListenForTargets() {
    CEventManager::ListenWhileActive(this, &QuestScreen::OnOpenCardPack);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShelfUnlocked);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShelfUpgraded);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnShopUpgraded);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnTutorialFinished);
    CEventManager::ListenWhileActive(this, &QuestScreen::OnResetQuest);
}

// ---- Progress

void QuestScreen::OnItemSold(EItemType itemType, int amount) {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->OnItemSold(itemType, amount);
}

void QuestScreen::OnOpenCardPack(const CEventPlayer_OnOpenCardPack& event) {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->OnOpenCardPack(event.m_PackIndex, event.m_Amount);
}

void QuestScreen::OnShelfUnlocked(const CEventPlayer_ShelfUnlocked&) {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->OnShelfUnlocked();
}

void QuestScreen::OnShelfUpgraded(const CEventPlayer_ShelfUpgraded&) {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->OnShelfUpgraded();
}

void QuestScreen::OnShopUpgraded(const CEventPlayer_ShopUpgraded& event) {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->OnShopUpgraded(event.m_UpgradeType);
}

// ---- Upkeep

void QuestScreen::OnTutorialFinished(const CEventPlayer_TutorialFinished&) {
    EvaluateQuestToDoUI();
    ShowToDoRows(true);
}

void QuestScreen::OnResetQuest(const CEventPlayer_ResetQuest&) {
    CPlayerData::m_QuestToDoDataList.clear();
    EvaluateQuestToDoUI();
}

void QuestScreen::EvaluateQuestToDoUI() {
    List<QuestToDoData>& targets = CPlayerData::m_QuestToDoDataList;
    const bool hasEnoughShelves = GetCurrentAmount(EQuestType::UnlockedShelf) >= kShelfUnlockTargetLimit;
    std::erase_if(targets, [&](const QuestToDoData& target) {
        return target.todoType <= EToDoType::None || target.todoType >= EToDoType::MAX ||
               (target.todoType == EToDoType::UnlockShelf && hasEnoughShelves);
    });
    if (targets.Count() <= 1)
        targets = GenerateToDoList();
    UpdateToDoUI();
}

void QuestScreen::UpdateToDoUI() {
    for (TargetTodoUI* row : m_TargetTodoUIList)
        if (CPlayerData::m_QuestToDoDataList.HasIndex(row->m_Index))
            row->SetupTodoData(this);
    ShowToDoRows(CPlayerData::m_HasFinishedTutorial);
}

void QuestScreen::ShowToDoRows(bool isShown) {
    m_ToDoHeading->SetActive(isShown);
    for (TargetTodoUI* row : m_TargetTodoUIList)
        row->Object().SetActive(isShown && CPlayerData::m_QuestToDoDataList.HasIndex(row->m_Index));
}

void QuestScreen::OnToDoQuestComplete() {
    List<QuestToDoData>& targets = CPlayerData::m_QuestToDoDataList;
    const auto shownEnd = targets.begin() + std::min(targets.Count(), m_TargetTodoUIList.Count());
    if (std::all_of(targets.begin(), shownEnd, [](const QuestToDoData& target) { return target.hasClaimedReward; })) {
        targets.erase(targets.begin(), shownEnd);
        EvaluateQuestToDoUI();
    }
    PlayFabSaveData::SaveImportantGameData();
}

} // namespace ff
