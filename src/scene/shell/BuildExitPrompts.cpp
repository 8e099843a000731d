#include "lifecycle/connection/NoInternetConnectionScreen.h"
#include "lifecycle/connection/QuitGameScreen.h"
#include "lifecycle/connection/QuitScreen.h"
#include "lifecycle/connection/SaveProblemNotice.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

struct QuitChoices {
    Button& stay;
    Button& quit;
    /// Hidden at first. It covers the two buttons and swallows every tap.
    SceneObject& saving;
};

/// While the game saves before it quits, a well covers the answers, reaching a little past them.
constexpr float kCoverReach = 10;
constexpr float kCoverInset = 20;

/// The notice is a banner over the balances: a warning at its left, then the message.
const Place kBanner = Place::Top(0, 6, 1040, kTopBarHeight - 12);
const Place kWarning = Place::Left(kGap, 0, 110, 110);
const Place kNoticeMessage = Place::Fill(148, 8, kMargin, 8);

QuitChoices AddQuitChoices(const Panel& prompt) {
    AddPitch(prompt.body, "icons/door", kCoin, Tr("Your shop keeps earning while you are away."));
    Button& stay = AddAnswer(prompt.body, "Stay", EAnswer::Left, Tr("Stay"), kGo);
    Button& quit = AddAnswer(prompt.body, "Quit", EAnswer::Right, Tr("Quit"), kRefuse);

    SceneObject& saving = prompt.group.AddChild("Saving", Place::Fill());
    AddBackdrop(saving, kClear);
    const float bodyBottom = -(kPitchSize.y + kHeaderHeight) / 2;
    const Place overButtons =
        Place::Center(0, bodyBottom + kAnswerHeight / 2, kPitchSize.x, kAnswerHeight + kCoverReach);
    SceneObject& cover = AddWell(saving, "Cover", overButtons).Object();
    AddPulse(AddLabel(cover, "Label", Place::Fill(kCoverInset), Tr("Saving..."), kHeading).Object(), 0.04f);
    saving.SetActive(false);
    return {stay, quit, saving};
}

void BuildNoConnectionPrompt(Stage& stage) {
    auto& screen = stage.AddScreen<NoInternetConnectionScreen>(ELayer::System, "NoConnection");
    const Panel prompt = AddPrompt(screen.Object(), Tr("No connection"), kPitchSize - Vec2(0, kAnswerHeight));
    // It goes by itself, with the restart or with the connection's return.
    prompt.close.Object().SetActive(false);
    AddPitch(prompt.body, "icons/wifi_off", kGo,
             Tr("The game will try again in a moment. If that fails, you can play offline."));
    screen.m_ScreenGroup = prompt.group;
    prompt.group.SetActive(false);
}

void BuildQuitPrompt(Stage& stage) {
    auto& screen = stage.AddScreen<QuitGameScreen>(ELayer::System, "QuitGame");
    const QuitChoices choices = AddQuitChoices(AddPrompt(screen, Tr("Quit the game?"), kPitchSize));
    choices.stay.m_OnClick.Add(screen, &QuitGameScreen::CloseScreen);
    choices.quit.m_OnClick.Add(screen, &QuitGameScreen::OnPressQuitGame);
    choices.quit.m_OnClick.Add(choices.saving, &SceneObject::SetActive, true);
}

void BuildCloseGamePrompt(Stage& stage) {
    auto& screen = stage.AddScreen<QuitScreen>(ELayer::System, "CloseGame");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Quit the game?"), kPitchSize);
    const QuitChoices choices = AddQuitChoices(prompt);
    prompt.close.m_OnClick.Add(screen, &QuitScreen::CloseScreen);
    choices.stay.m_OnClick.Add(screen, &QuitScreen::CloseScreen);
    choices.quit.m_OnClick.Add(screen, &QuitScreen::PressCloseGameButton);
    screen.m_ScreenGroup = prompt.group;
    screen.m_LoadingScreenGroup = choices.saving;
}

/// Over everything, the loading screen too, and in no finger's way. It covers the balances rather than the title and
/// the way out of a sheet.
void BuildSaveProblemNotice(Stage& stage) {
    auto& notice = stage.AddScreen<SaveProblemNotice>(ELayer::System, "SaveProblem");
    Image& banner = AddPanel(notice.Object(), "Banner", kBanner, kRefuse);
    banner.m_BottomColor = kRefuse.Darker(0.15f);
    AddIcon(banner.Object(), "Icon", kWarning, "icons/warning");
    constexpr TextStyle kMessage{.size = 38, .color = kWhite, .isOutlined = true, .isParagraph = true};
    notice.m_Message = AddLabel(banner.Object(), "Message", kNoticeMessage, "", kMessage.Left());
    notice.m_Banner = banner.Object();
    banner.Object().SetActive(false);
}

} // namespace

void BuildExitPrompts(Stage& stage) {
    BuildNoConnectionPrompt(stage);
    BuildQuitPrompt(stage);
    BuildCloseGamePrompt(stage);
    BuildSaveProblemNotice(stage);
}

} // namespace ff::scene
