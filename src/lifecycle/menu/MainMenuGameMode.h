// The scene's menu manager: it frees the camera once the server's data is in, logs in again after a restart, and
// keeps the page badges. It works with or without a pager.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class MainMenuSlider;
struct CFabEvent_FinishPlayfabDataLoading;
struct CEventPlayer_ShowBottomNotification;

class MainMenuGameMode final : public CSingleton<MainMenuGameMode> {
public:
    /// Stores a page's badge in the player state, and shows it on the pager's bar.
    static void ShowBottomNotification(int screenIndex, bool isShow, int index);
    static void SetBottomIconLocked(int screenIndex, bool isLocked);
    /// Hides or shows `m_FullScreenHideObject`.
    static void SetHideObject(bool isHide, bool checkForUnhideCondition);

    void Init();

    void DebugTestRestartGame();
    void DebugGetRandomName();
    void DebugToggleOnlineMode();

    Handle<MainMenuSlider> m_MenuSlider;
    ObjectList m_FullScreenHideObject;
    ObjectList m_DontUnhideIfTheseAreActive;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& /*event*/) { Init(); }
    void OnShowBottomNotification(const CEventPlayer_ShowBottomNotification& event);

    bool m_HasInit = false;
};

} // namespace ff
