/*
 * Decides when to ask for a rating, leads through the groups of the panel and shows the gem
 * reward. Closing the away report starts a wait, after which the code keeps looking until no other
 * prompt is open. Pressing rate calls the server, goes to the store and closes the panel. The
 * reward is shown on the server's answer or on a later return from the background, and a flag
 * limits it to one showing.
 */
#include "services/prompts/RateScreen.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/links/Links.h"
#include "core/manager/GameLife.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "services/analytics/CorvelAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

#include <algorithm>

namespace ff {

namespace {

constexpr BigNumberValue kGrownShopValue{ENumberNotation::K, 50};
constexpr int kPowerThatSkipsQuestion = 100;

} // namespace

RateScreen::RateScreen() {
    m_CloseIfScreenOpened = false;
    // A second press of the key that closed the away report must not spend the only chance.
    m_ClosesOnBackKey = false;
}

void RateScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &RateScreen::OnCloseOfflineReportScreen);
    CEventManager::ListenWhileActive(this, &RateScreen::OnOpenRateScreen);
}

// The comparison is strict: a highest value equal to the limit is not enough.
bool RateScreen::IsDue() const {
    return !m_IsScreenOpen && !CPlayerData::m_HasRatedGame &&
           CPlayerData::m_HighestValueReached.IsMoreThan(kGrownShopValue);
}

void RateScreen::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    if (!IsDue())
        return;
    // Closing another report during the wait starts it afresh, instead of leaving two timers
    // running.
    Stop(m_Asking);
    m_Asking = After(kSecondsAfterAwayReport, [this] { AskWhenFree(); });
}

/// Never over a sheet or another prompt, which the player is busy with.
void RateScreen::AskWhenFree() {
    constexpr float kSecondsBetweenLooks = 1;
    // Looks again, since the panel may have been opened or closed by other means during the wait.
    if (!IsDue())
        return;
    if (std::ranges::any_of(ModalScreen::AllAwake(), [](const ModalScreen* screen) { return screen->m_IsScreenOpen; }))
        m_Asking = After(kSecondsBetweenLooks, [this] { AskWhenFree(); });
    else
        OpenScreen();
}

void RateScreen::OnOpenRateScreen(const CEventUI_OpenRateScreen&) {
    OpenScreen();
}

void RateScreen::OnOpenScreen() {
    // Leaves before a group is shown and before the base class does its opening work.
    if (!GameInstance::m_IsOnline)
        return;
    // Only a value of exactly 100 goes straight to the rating group; 99 and 101 both get the
    // question.
    ShowOnly(PlayFabLogin::m_PowerData == kPowerThatSkipsQuestion ? *m_RateGrp : *m_QuestionGrp);
    ModalScreen::OnOpenScreen();
}

void RateScreen::OnCloseScreen() {
    ModalScreen::OnCloseScreen();
    // Set on any closing, which keeps IsDue false from now on. The member of the same name is true
    // only after OnPressRate, so the analytics get 1 for a press on rate and 0 for feedback or a
    // plain close.
    CPlayerData::m_HasRatedGame = true;
    CorvelAnalytic::RateGame(m_HasRatedGame ? 1 : 0);
}

void RateScreen::PlayCloseSound() {
    SoundManager::GenericConfirm();
}

void RateScreen::ShowOnly(SceneObject& group) {
    SetAllActive({m_QuestionGrp, m_YesGrp, m_NoGrp, m_RateGrp}, false);
    group.SetActive(true);
}

void RateScreen::GoToYesGroup() {
    SoundManager::GenericConfirm();
    ShowOnly(*m_YesGrp);
}

void RateScreen::GoToNoGroup() {
    SoundManager::GenericConfirm();
    ShowOnly(*m_NoGrp);
}

void RateScreen::OnPressRate() {
    // Must precede CloseScreen, since the closing reports this value.
    m_HasRatedGame = true;
    SoundManager::GenericConfirm();
    // Sent before the store link, which puts the game in the background.
    AwaitAnswer(PlayFabLogin::Server_RateGame(true), this, &RateScreen::ServerRateGameCallback);
    GameLife::Current().GoToStoreLink();
    FirebaseAnalytic::LogRateGame();
    CloseScreen();
}

void RateScreen::OnPressFeedback() {
    SoundManager::GenericConfirm();
    SendEmail();
    CloseScreen();
}

void RateScreen::SendEmail() {
    OpenMailDraft("mail.feedback", "Qov Shop Feedback", "Feedback\r\nPlease write to me.");
}

std::string RateScreen::MyEscapeURL(std::string_view text) {
    return PercentEncode(text);
}

// ---- The reward

void RateScreen::ServerRateGameCallback(const CFabEvent_ServerRateGameCallback& answer) {
    // Result and amount are both kept, so that OnApplicationPause can try the reward again.
    m_IsRateSuccess = answer.m_IsSuccess;
    m_GemAmount = answer.m_GemAmount;
    if (m_IsRateSuccess)
        GiveReward(m_GemAmount);
    else
        PlayFabLogin::TestConnectionValid();
}

// The store page sends the game to the background, where the answer may find it.
void RateScreen::OnApplicationPause(bool isPaused) {
    // False until a successful answer is in, so an earlier return to the game does nothing.
    if (!isPaused && m_IsRateSuccess)
        GiveReward(m_GemAmount);
}

// The gems come with the answer itself. This shows them.
void RateScreen::GiveReward(int gemAmount) {
    // An amount of 0 leaves the flag clear, so a later answer with gems can still be shown. After
    // 50 gems were shown, a return from the background calls this with 50 again and stops here.
    if (gemAmount <= 0 || m_HasGetGem)
        return;
    m_HasGetGem = true;
    GameInstance::m_StopCoinGemTextLerp = false;
    CEventManager::QueueEvent(CEventPlayer_OpenGetGemScreen(gemAmount));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gemAmount);
    CPlayerData::m_HasRatedGame = true;
}

} // namespace ff
