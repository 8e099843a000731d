// The magic circle: shows each ancient artifact as it is found, and with all four offers the reborn.
#pragma once

#include <string>

#include "core/enums/EMonsterType.h"
#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"
#include "shopfloor/dialog/Conversation.h"

namespace ff {

class CardUI;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_RolledAncientArtifact;
struct CFabEvent_FinishPlayfabDataLoading;

class MagicCircleScreen : public ModalScreen, public IConversation {
public:
    static constexpr int kArtifactCount = 4;
    /// From showing a found artifact to its fanfare.
    static constexpr float kRevealSeconds = 1.5f;
    /// The three stages of a reborn: the music fades, the circle works, the new run waits for its shop.
    static constexpr float kHushSeconds = 1;
    static constexpr float kChargeSeconds = 3;
    static constexpr float kAfterglowSeconds = 1.5f;

    MagicCircleScreen() { m_CloseIfScreenOpened = false; }

    void Init();
    void ShowArtifactUnlocked(EMonsterType artifactType);
    void CloseUnlockedArtifactScreen();
    void OnPressInfoPointButton();
    void OnPressCloseInfoPointScreen();

    void OnPressLockedBtn();
    void OnPressRebornBtn();
    void OnPressCloseRebornScreen();
    /// With the check, a player who has never been reborn is asked once more.
    void OnPressConfirmReborn(bool doFirstTimeUserCheck);
    void OnPressCloseFirstTimeUserPromptScreen();

    void AtLastMessageIndex() override {}
    void OnConversationOver() override;

    /// The circle's button on the shop floor.
    Handle<SceneObject> m_MagicCardBtn;
    /// By slot: the cards on the circle, and those that fly in the reborn.
    List<Handle<CardUI>> m_CardList, m_CardList2;
    ObjectList m_LockList, m_UnlockedLockList;
    Handle<SceneObject> m_LockGrp, m_LockedBtnGrp, m_RebornBtnGrp;
    Handle<Animation> m_LockedBtnAnim;
    Handle<SceneObject> m_UnlockedCardGrp;
    Handle<CardUI> m_UnlockCardUI;
    Handle<SceneObject> m_InfoScreen, m_RebornConfirm, m_FirstTimeUserPrompt, m_FadeWhiteScreen;
    Handle<Label> m_DPGetAmountText;

    Handle<Conversation> m_Conversation;
    List<std::string> m_FirstArtifactText, m_CollectedAllArtifactText, m_CollectedAllArtifactSecondText;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnOpenScreen() override;
    void OnBackKey() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    void OnRolledAncientArtifact(const CEventPlayer_RolledAncientArtifact& event);

    void EvaluateUI();
    void Say(const List<std::string>& messages);
    void CalculateRebornDP();
    Routine DelayReborn();

    bool m_HasInit = false;
    int m_UnlockedAmount = 0;
    EMonsterType m_RolledArtifact = EMonsterType::None;
    int m_DestinyPointGet = 0;
};

} // namespace ff
