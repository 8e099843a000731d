// Shows the store points gathered towards ghost packs, and buys one.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class Animation;
class Image;
class Label;
class OpenGhostPackCardScreen;
class ViewGhostCardScreen;
struct CEventPlayer_AddStorePoint;
struct CEventPlayer_NewRoomUnlocked;
struct CFabEvent_FinishPlayfabDataLoading;

class OpenGhostPackScreen : public ModalScreen {
public:
    /// In store points.
    static constexpr int kPackPrice = 10'000;

    void OnPressOpenPack();
    /// Refreshes the progress, the packs that can be afforded and the badge.
    void EvaluateCardPackAmountUI();
    /// Shows the shop floor's button once enough rooms are open.
    void EvaluateGhostPackIconVis();

    Handle<OpenGhostPackCardScreen> m_OpenGhostPackCardScreen;
    Handle<ViewGhostCardScreen> m_ViewGhostCardScreen;
    Handle<SceneObject> m_GhostPackIconGrp, m_NotificationImage, m_NotEnoughPackBlocker;
    Handle<Animation> m_WaveAnim;
    Handle<Label> m_NotificationTotalPackCountText, m_StorePointAmountText, m_PackAmountText;
    Handle<Image> m_PackFillImage;

private:
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnBackKey() override;
    void PlayCloseSound() override;

    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) { EvaluateGhostPackIconVis(); }
    void OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&) { EvaluateGhostPackIconVis(); }
    void OnAddStorePoint(const CEventPlayer_AddStorePoint& event);
    Routine DelayEvaluateCardPackAmountUI();

    bool m_IsShowingGhostPackIcon = false;
};

} // namespace ff
