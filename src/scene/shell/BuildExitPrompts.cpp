#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "shell/connection/NoInternetConnectionScreen.h"
#include "shell/connection/QuitGameScreen.h"
#include "shell/connection/QuitScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr Vec2 kQuitBody{800, 530};
constexpr float kButtonHeight = 130;

void AddNotice(SceneObject& body, std::string_view icon, Text message) {
    AddIcon(body, "Icon", Place::Top(0, 10, 190, 190), icon);
    AddLabel(body, "Message", Place::TopBand(215, 160, 60), std::move(message), kParagraph);
}

struct QuitChoices {
    Button& stay;
    Button& quit;
    /// Hidden at first. It covers the two buttons and swallows every tap.
    SceneObject& saving;
};

QuitChoices AddQuitChoices(const Panel& prompt) {
    AddNotice(prompt.body, "icons/door", Tr("Your shop keeps earning while you are away."));
    Button& stay = AddButton(prompt.body, "Stay", Place::BottomLeft(10, 0, 375, kButtonHeight), Tr("Stay")).button;
    Button& quit =
        AddButton(prompt.body, "Quit", Place::BottomRight(10, 0, 375, kButtonHeight), Tr("Quit"), kRefuse).button;

    SceneObject& saving = prompt.group.AddChild("Saving", Place::Fill());
    AddBackdrop(saving, kClear);
    const float bodyBottom = -(kQuitBody.y + kHeaderHeight) / 2;
    const Place overButtons = Place::Center(0, bodyBottom + kButtonHeight / 2, kQuitBody.x, kButtonHeight + 10);
    SceneObject& cover = AddWell(saving, "Cover", overButtons).Object();
    AddPulse(AddLabel(cover, "Label", Place::Fill(20), Tr("Saving..."), kHeading).Object(), 0.04f);
    saving.SetActive(false);
    return {stay, quit, saving};
}

void BuildNoConnectionPrompt(Stage& stage) {
    auto& screen = stage.AddScreen<NoInternetConnectionScreen>(ELayer::System, "NoConnection");
    const Panel prompt = AddPrompt(screen.Object(), Tr("No connection"), {800, 390});
    // It goes by itself, with the restart or with the connection's return.
    prompt.close.Object().SetActive(false);
    AddNotice(prompt.body, "icons/wifi_off",
              Tr("The game will try again in a moment. If that fails, you can play offline."));
    screen.m_ScreenGroup = prompt.group;
    prompt.group.SetActive(false);
}

void BuildQuitPrompt(Stage& stage) {
    auto& screen = stage.AddScreen<QuitGameScreen>(ELayer::System, "QuitGame");
    const QuitChoices choices = AddQuitChoices(AddPrompt(screen, Tr("Quit the game?"), kQuitBody));
    choices.stay.m_OnClick.Add(screen, &QuitGameScreen::CloseScreen);
    choices.quit.m_OnClick.Add(screen, &QuitGameScreen::OnPressQuitGame);
    choices.quit.m_OnClick.Add(choices.saving, &SceneObject::SetActive, true);
}

void BuildCloseGamePrompt(Stage& stage) {
    auto& screen = stage.AddScreen<QuitScreen>(ELayer::System, "CloseGame");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Quit the game?"), kQuitBody);
    const QuitChoices choices = AddQuitChoices(prompt);
    prompt.close.m_OnClick.Add(screen, &QuitScreen::CloseScreen);
    choices.stay.m_OnClick.Add(screen, &QuitScreen::CloseScreen);
    choices.quit.m_OnClick.Add(screen, &QuitScreen::PressCloseGameButton);
    screen.m_ScreenGroup = prompt.group;
    screen.m_LoadingScreenGroup = choices.saving;
}

} // namespace

void BuildExitPrompts(Stage& stage) {
    BuildNoConnectionPrompt(stage);
    BuildQuitPrompt(stage);
    BuildCloseGamePrompt(stage);
}

} // namespace ff::scene
