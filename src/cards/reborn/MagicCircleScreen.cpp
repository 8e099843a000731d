/*
 * Mirrors the four artifact flags of CPlayerData on the circle and carries out the reborn once all
 * four are set. Loading events lead to Init, and a rolled artifact brings up the reveal panel,
 * whose closing redraws the circle and starts any conversation that is due. For a reborn, control
 * passes from OnPressRebornBtn through OnPressConfirmReborn to the DelayReborn routine. They share
 * m_DestinyPointGet, which has to be calculated before the routine pays it out.
 */
#include "cards/reborn/MagicCircleScreen.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "cards/face/CardUI.h"
#include "cards/reborn/RebornRules.h"
#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/manager/GameLife.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "services/achievements/AchievementManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "shell/screens/Popup.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

namespace {

constexpr std::string_view kFanfare = "SFX_PackOpening3";
constexpr float kMusicBlendSpeed = 0.5f;

// The thresholds are not exclusive: a count of 20 updates all three achievements, a count of 5 the
// first two. The count must already include the reborn being reported.
void ReportRebornCount(int count) {
    using enum EAchievementID;
    AchievementManager::UpdateAchievement(achievementDF1, count, true);
    if (count >= 5)
        AchievementManager::UpdateAchievement(achievementDF5, count, false);
    if (count >= 20)
        AchievementManager::UpdateAchievement(achievementDF20, count, false);
    AppsFlyerManager::Instance()->CompleteReborn();
}

} // namespace

// ---- Life, opening and closing

void MagicCircleScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &MagicCircleScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &MagicCircleScreen::OnFinishHideLoadingScreen);
    CEventManager::ListenWhileActive(this, &MagicCircleScreen::OnRolledAncientArtifact);
}

void MagicCircleScreen::OnFirstFrame() {
    ModalScreen::OnFirstFrame();
    m_Conversation->Init(this);
}

void MagicCircleScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    Init();
}

void MagicCircleScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // Finished data loading runs Init every time, since the artifact flags may have changed. This
    // event steps in just when no Init has run yet.
    if (!m_HasInit)
        Init();
}

void MagicCircleScreen::Init() {
    m_HasInit = true;
    EvaluateUI();
}

void MagicCircleScreen::OnOpenScreen() {
    EvaluateUI();
    ModalScreen::OnOpenScreen();
}

void MagicCircleScreen::OnBackKey() {
    // The white fade goes up when the reborn is confirmed, so the back key does nothing while
    // DelayReborn is running.
    if (m_FadeWhiteScreen->IsActive())
        return;
    if (m_UnlockedCardGrp->IsActive())
        return CloseUnlockedArtifactScreen();
    // One press closes one panel. The first-time prompt opens while the confirm panel is still
    // active, so it has to come before it in this list; otherwise the panel underneath would close
    // first.
    for (SceneObject* panel : {m_InfoScreen, m_FirstTimeUserPrompt, m_RebornConfirm})
        if (panel->IsActive())
            return ClosePopup(*panel);
    CloseScreen();
}

void MagicCircleScreen::OnPressInfoPointButton() {
    OpenPopup(*m_InfoScreen);
}

void MagicCircleScreen::OnPressCloseInfoPointScreen() {
    ClosePopup(*m_InfoScreen);
}

// ---- Artifacts

void MagicCircleScreen::EvaluateUI() {
    // The position here is the slot number: 0 top left, 1 top right, 2 bottom left, 3 bottom
    // right. The lock and card lists are indexed by the same slot and must keep this order.
    const List<bool> found{CPlayerData::m_HasAncientArtifactTopL, CPlayerData::m_HasAncientArtifactTopR,
                           CPlayerData::m_HasAncientArtifactBtmL, CPlayerData::m_HasAncientArtifactBtmR};
    for (int slot = 0; slot < kArtifactCount; ++slot) {
        m_LockList[slot]->SetActive(!found[slot]);
        m_UnlockedLockList[slot]->SetActive(found[slot]);
        for (CardUI* card : {m_CardList[slot], m_CardList2[slot]}) {
            if (found[slot])
                card->SetAncientArtifactCardUI(static_cast<EMonsterType>(-1 - slot));
            card->SetIsUnlocked(found[slot]);
        }
    }
    m_UnlockedAmount = CPlayerData::GetUnlockedAncientArtifactAmount();
    m_MagicCardBtn->SetActive(m_UnlockedAmount > 0);
    // With three artifacts the locked button and the locks still show; the fourth hides both and
    // brings up the reborn button in the same pass.
    SetAllActive({m_LockedBtnGrp, m_LockGrp}, m_UnlockedAmount < kArtifactCount);
    m_RebornBtnGrp->SetActive(m_UnlockedAmount == kArtifactCount);
}

void MagicCircleScreen::OnRolledAncientArtifact(const CEventPlayer_RolledAncientArtifact& event) {
    m_RolledArtifact = event.m_ArtifactType;
    ShowArtifactUnlocked(m_RolledArtifact);
}

// Sets the open flag and the screen group itself instead of going through OnOpenScreen. EvaluateUI
// is therefore not called here; CloseUnlockedArtifactScreen does that when the player dismisses
// the reveal.
void MagicCircleScreen::ShowArtifactUnlocked(EMonsterType artifactType) {
    m_UnlockCardUI->SetAncientArtifactCardUI(artifactType);
    m_UnlockedCardGrp->SetActive(true);
    ComeToFront();
    m_IsScreenOpen = true;
    m_ScreenGroup->SetActive(true);
    GameInstance::m_CanDragMainMenuSlider = false;
    After(kRevealSeconds, [] { SoundManager::PlayAudio(kFanfare); });
}

void MagicCircleScreen::CloseUnlockedArtifactScreen() {
    using enum EAchievementID;
    // Has to come first, because it refreshes m_UnlockedAmount, which the branches below compare.
    // With the old count, the first and fourth artifacts would miss their messages.
    EvaluateUI();
    m_UnlockedCardGrp->SetActive(false);
    SoundManager::GenericConfirm();
    // The first and the last artifact have something to say. With two or three found, the panel
    // just closes.
    if (m_UnlockedAmount == kArtifactCount) {
        AchievementManager::UpdateAchievement(achievementCollectAncientArtifact, kArtifactCount, false);
        AchievementManager::UpdateAchievement(achievementDF1, 0, false);
        // A player who has been through a reborn before gets the second text instead of the
        // introduction.
        Say(CPlayerData::m_RebornCount > 0 ? m_CollectedAllArtifactSecondText : m_CollectedAllArtifactText);
    } else if (m_UnlockedAmount == 1) {
        AchievementManager::UpdateAchievement(achievementCollectAncientArtifact, 0, false);
        Say(m_FirstArtifactText);
    }
}

void MagicCircleScreen::Say(const List<std::string>& messages) {
    m_Conversation->SetMessageList(messages);
    m_Conversation->SetConversationVisible(true);
}

void MagicCircleScreen::OnConversationOver() {
    m_Conversation->SetConversationVisible(false);
}

// ---- The reborn

void MagicCircleScreen::OnPressLockedBtn() {
    SoundManager::GenericCancel();
    m_LockedBtnAnim->Restart();
}

void MagicCircleScreen::OnPressRebornBtn() {
    SoundManager::PlayAudio(kFanfare);
    // The points are fixed at this moment and kept in m_DestinyPointGet. DelayReborn pays that
    // stored number without calculating again, so the player gets what the panel showed.
    CalculateRebornDP();
    m_RebornConfirm->SetActive(true);
}

void MagicCircleScreen::CalculateRebornDP() {
    m_DestinyPointGet = RebornDestinyPoints(SummariseRun(), CPlayerData::m_RebornCount,
                                            InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect::MoreDP));
    m_DPGetAmountText->SetText(Text::Number(m_DestinyPointGet) + " " + Tr("DP"));
}

void MagicCircleScreen::OnPressCloseRebornScreen() {
    ClosePopup(*m_RebornConfirm);
}

void MagicCircleScreen::OnPressCloseFirstTimeUserPromptScreen() {
    ClosePopup(*m_FirstTimeUserPrompt);
}

void MagicCircleScreen::OnPressConfirmReborn(bool doFirstTimeUserCheck) {
    // With the check on and no reborn yet, this stops at the extra prompt and changes nothing. A
    // call with false skips the prompt and goes ahead.
    if (doFirstTimeUserCheck && CPlayerData::m_RebornCount == 0)
        return OpenPopup(*m_FirstTimeUserPrompt);
    // Both go off at once, although the reset itself is still four seconds away.
    GameInstance::m_CanAutoRestock = false;
    GameInstance::m_CanAutoFillShelf = false;
    SoundManager::GenericConfirm();
    SoundManager::BlendToMusic("BGM_Silence", kMusicBlendSpeed, true);
    m_FadeWhiteScreen->SetActive(true);
    Start(DelayReborn());
}

// Nothing of the player's state changes during the first 1 + 3 seconds. The reset, the saves and
// the achievements then follow without a wait between them, and the scene changes 1.5 seconds
// later, 5.5 seconds after the start.
Routine MagicCircleScreen::DelayReborn() {
    co_await Wait(kHushSeconds);
    SoundManager::PlayAudio(kFanfare);
    co_await Wait(kChargeSeconds);

    // ResetForReborn does not save, so both saves must follow it, or they would store the finished
    // run. The report also comes after it, to read the raised reborn count.
    ResetForReborn(m_DestinyPointGet);
    GameLife::Current().SaveLastingChange();
    PlayFabSaveData::SaveCloudData();
    ReportRebornCount(CPlayerData::m_RebornCount);
    co_await Wait(kAfterglowSeconds);

    SoundManager::BlendToMusic("BGM_Shop", kMusicBlendSpeed, true);
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

} // namespace ff
