// Asks a player whose shop has grown to rate the game, once, and pays the backend's reward for it.
#pragma once

#include "shell/screens/ModalScreen.h"

#include <string>
#include <string_view>

namespace ff {

struct CEventPlayer_OnCloseOfflineReportScreen;
struct CEventUI_OpenRateScreen;
struct CFabEvent_ServerRateGameCallback;

class RateScreen final : public ModalScreen {
public:
    /// Of play between the away report's closing and the question, so that one prompt doesn't follow straight on the
    /// other. The question waits further while a sheet or another prompt is open.
    static constexpr float kSecondsAfterAwayReport = 30;

    RateScreen();

    void GoToYesGroup();
    void GoToNoGroup();
    void OnPressRate();
    void OnPressFeedback();
    /// Pays at most once in a scene.
    void GiveReward(int gemAmount);
    static void SendEmail();
    static std::string MyEscapeURL(std::string_view text);

    Handle<SceneObject> m_QuestionGrp, m_YesGrp, m_NoGrp;
    /// Takes the question's place when the server says so.
    Handle<SceneObject> m_RateGrp;

private:
    void OnActivated() override;
    void OnApplicationPause(bool isPaused) override;
    void OnOpenScreen() override;
    /// Whichever way it closes, the prompt never comes back.
    void OnCloseScreen() override;
    void PlayCloseSound() override;

    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& event);
    void OnOpenRateScreen(const CEventUI_OpenRateScreen& event);
    void ServerRateGameCallback(const CFabEvent_ServerRateGameCallback& answer);
    void ShowOnly(SceneObject& group);
    bool IsDue() const;
    void AskWhenFree();

    bool m_HasRatedGame = false;
    bool m_IsRateSuccess = false;
    int m_GemAmount = 0;
    bool m_HasGetGem = false;
    RoutineId m_Asking{};
};

} // namespace ff
