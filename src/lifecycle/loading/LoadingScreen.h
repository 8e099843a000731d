// Covers the game until the server's data is in or time runs out, and then announces that the shop is playable.
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/scene/Component.h"
#include "platform/text/Text.h"

namespace ff {

class Animation;
class Image;
class Label;
struct CEventPlayer_ChangeScene;
struct CEventPlayer_LoadAdComplete;
struct CEventUI_GameVersionNotLatest;
struct CFabEvent_FinishPlayfabDataLoading;

class LoadingScreen : public Component {
public:
    static constexpr const char* kFadeIn = "Loading_FadeIn";
    static constexpr const char* kFadeOut = "Loading_FadeOut";

    /// Seconds to wait for the server: a phone's app waits longest. Each restart after a lost connection shortens the
    /// wait.
    static float TimeLimit(float sceneLimit, bool waitsAsAnApp, int restarts);
    /// What the player is told of the backend's store on this device. Empty while it is sound.
    static Text NoticeOf(ELocalStore store);
    /// Seconds that a notice stays up, at the least, before the cover goes.
    static constexpr float kSecondsToReadNotice = 6;

    void HideLoadingScreen();
    // The two ways out of the old-version panel. Both quit.
    void OnPressGoStorePage();
    void OnPressGoDiscord();

    Handle<SceneObject> m_ScreenGrp;
    Handle<Animation> m_ScreenAnim;
    Handle<Image> m_LoadingBar;
    Handle<Label> m_LoadingPercentText;
    Handle<Label> m_PlayerIDText;
    Handle<SceneObject> m_Notice;
    Handle<Label> m_NoticeText;
    Handle<SceneObject> m_GetLatestVersionScreen;
    Handle<Label> m_CurrentVersionText;
    Handle<Label> m_LatestVersionText;

    /// Seconds from the arrival of the data to the start of the fade.
    float m_MinWaitTime = 2;
    float m_MaxWaitTime = 30;
    bool m_SkipLoading = false;

private:
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowProgress(float fill);
    /// Says what became of the store, and waits for the player to read it, or no longer for a store that can't serve.
    void EvaluateNotice();
    /// Nudges a stalled bar on, so that a slow server doesn't look like a hang.
    void EvaluateFakePercent();
    Routine DelayHide(float delayTime);

    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnLoadAdComplete(const CEventPlayer_LoadAdComplete& event);
    void OnChangeScene(const CEventPlayer_ChangeScene& event);
    void OnGameVersionNotLatest(const CEventUI_GameVersionNotLatest& event);

    /// Seconds since loading began.
    float m_Timer = 0;
    bool m_FinishLoading = false;
    /// Progress has stopped: the panel is hiding, or the game is too old.
    bool m_DisabledScreen = false;
    /// None while the cover is up.
    RoutineId m_DelayHide = RoutineId::None;
    ELocalStore m_ShownStore = ELocalStore::Sound;

    /// Shares of the bar, from 0 to 1: shown, aimed at, shown a frame ago, and added while stalled.
    float m_CurrentFillAmount = 0;
    float m_TargetFillAmount = 0;
    float m_LastFillAmount = 0;
    float m_FakeBufferFillAmount = 0;
    /// Seconds that the bar has stood still, and how long it may before it is nudged.
    float m_FakeBufferTimer = 0;
    float m_FakeBufferTime = 2.5f;
};

} // namespace ff
