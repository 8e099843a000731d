// Saving on request, and on a timer once the tutorial is over.
#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/AppEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/settings/Setting_UI.h"
#include "platform/Time.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <array>

namespace ff {
namespace {

// All in seconds.
constexpr float kAutosavePeriod = 600;
// This and the next are counted back from the period: the timer starts at 590 or 595 seconds, so
// the save follows 10 or 5 seconds later.
constexpr float kAutosaveAfterAbsence = 10;
constexpr float kAutosaveAfterTutorial = 5;
constexpr float kSavedNoticeTime = 1;
constexpr float kFailedNoticeTime = 4;

} // namespace

int DaysBeforeEarlyAutosave(int playerAge) {
    constexpr std::array kAgesThatAddADay{3, 7, 10, 14};
    // Each age reached adds a day to the first. At age 8 the steps 3 and 7 count, which gives 3
    // days. The result runs from 1 to 5.
    return 1 + static_cast<int>(std::ranges::count_if(kAgesThatAddADay, [=](int age) { return playerAge >= age; }));
}

void Setting_UI::OnPressSaveGame() {
    SoundManager::GenericConfirm();
    // A notice from a save just before may still be waiting to close, and would take the new
    // "Saving..." away with it.
    Stop(m_HideSavingScreen);
    m_SavingText->SetText(Tr("Saving..."));
    m_SavingScreen->SetActive(true);
    CGameManager::Instance()->SaveGame(true, Guarded(this, [this](ESaveResult result) { ShowSaveResult(result); }));
    PlayFabSaveData::SaveCloudData();
    m_CloudSavePromptBar->SetActive(false);
    // The timer and the day count restart at the request, not at its success, so after a failed
    // save the autosave waits a full period too.
    m_CloudPromptTimer = 0;
    CPlayerData::m_CloudSaveCountdown = 0;
}

void Setting_UI::ShowSaveResult(ESaveResult result) {
    // A save of a moment ago lacks what has changed since, so it can't be what "Saved" refers to.
    if (result == ESaveResult::Skipped)
        result = CGameManager::Instance()->SaveGameData(true);
    // Anything but Saved counts as a failure, including a second Skipped from the retry above.
    const bool isSaved = result == ESaveResult::Saved;
    m_SavingText->SetText(isSaved ? Tr("Saved") : Tr("The game could not be saved"));
    Stop(m_HideSavingScreen);
    m_HideSavingScreen =
        After(isSaved ? kSavedNoticeTime : kFailedNoticeTime, [this] { m_SavingScreen->SetActive(false); });
}

void Setting_UI::OnPressBackgroundSaveGame() {
    OnPressSaveGame();
    // OnPressSaveGame has just shown the overlay. ShowSaveResult changes its text but doesn't show
    // it again, so the result of a background save stays unseen.
    m_SavingScreen->SetActive(false);
}

void Setting_UI::ForceCloudSave(const CEventPlayer_ForceCloudSave&) {
    OnPressSaveGame();
}

void Setting_UI::OnPressCloseCloudSavePromptBar() {
    SoundManager::GenericCancel();
    m_CloudSavePromptBar->SetActive(false);
    m_CloudPromptTimer = 0;
}

void Setting_UI::EvaluateAutosave() {
    // The timer is paused here, not reset, so it goes on from the same value once the bar is
    // closed by a route that leaves it alone.
    if (!CPlayerData::m_HasFinishedTutorial || m_CloudSavePromptBar->IsActive())
        return;
    m_CloudPromptTimer += Time::Delta();
    if (m_CloudPromptTimer >= kAutosavePeriod)
        OnPressBackgroundSaveGame();
}

void Setting_UI::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    EvaluateCheckerVisibility();
    // At age 8, for example, a count of 3 is overdue and 2 is not.
    const bool isOverdue = CPlayerData::m_CloudSaveCountdown >= DaysBeforeEarlyAutosave(GameInstance::m_PlayerAge);
    if (isOverdue && CPlayerData::m_HasFinishedTutorial && !m_CloudSavePromptBar->IsActive())
        m_CloudPromptTimer = kAutosavePeriod - kAutosaveAfterAbsence;
}

void Setting_UI::CPlayer_OnTutorialFinished(const CEventPlayer_TutorialFinished&) {
    CPlayerData::m_CloudSaveCountdown = 0;
    // The countdown can start only now, since EvaluateAutosave counts nothing before the tutorial
    // is finished.
    m_CloudPromptTimer = kAutosavePeriod - kAutosaveAfterTutorial;
}

Routine Setting_UI::GoMainScreenLevelDelayed() {
    co_await Wait(0.2f);
    GameInstance::m_CurrentSceneIndex = 0;
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

} // namespace ff
