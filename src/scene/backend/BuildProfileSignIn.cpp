// The profile's sign-in lies over everything but the keyboard, for it may ask while the game is still loading.
#include "lifecycle/account/ProfileSignInScreen.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

using namespace theme;

/// A line of help, then the two fields, each under its caption, then a line for a refusal, over the answers.
constexpr Vec2 kSize{860, 700};
constexpr float kCaptionHeight = 44;
constexpr float kFieldHeight = 120;
const Place kFieldText = Place::Fill(30, 10, 30, 10);

/// A white field that a tap edits, with its text.
Label& AddField(SceneObject& body, const std::string& name, float top, Text caption, Button*& tapped) {
    AddLabel(body, name + "Caption", Place::TopBand(top, kCaptionHeight), std::move(caption), kCaption.Left());
    Image& ground = AddPanel(body, name, Place::TopBand(top + kCaptionHeight + 4, kFieldHeight), kWhite);
    ground.m_OutlineColor = kGo;
    tapped = &MakeTappable(ground.Object());
    return AddLabel(ground.Object(), "Text", kFieldText, "", kBody.Sized(50).Left());
}

} // namespace

void BuildProfileSignIn(Stage& stage) {
    auto& screen = stage.AddScreen<ProfileSignInScreen>(ELayer::System, "ProfileSignIn");
    const Panel prompt = AddPrompt(screen.Object(), Tr("Sign in to your profile"), kSize);
    screen.m_Group = prompt.group;
    prompt.group.SetActive(false);
    prompt.close.m_OnClick.Add(screen, &ProfileSignInScreen::OnPressClose);

    AddLabel(prompt.body, "Help", Place::TopBand(0, 110),
             Tr("Choose a password the first time you sign in, and type it on your next device."), kBody.Sized(34))
        .m_IsParagraph = true;
    Button* tapped = nullptr;
    screen.m_NameText = AddField(prompt.body, "Name", 120, Tr("Profile name"), tapped);
    tapped->m_OnClick.Add(screen, &ProfileSignInScreen::OnPressName);
    screen.m_PasswordText = AddField(prompt.body, "Password", 300, Tr("Password"), tapped);
    tapped->m_OnClick.Add(screen, &ProfileSignInScreen::OnPressPassword);
    screen.m_ErrorText =
        AddLabel(prompt.body, "Error", Place::TopBand(480, 60), "", kBody.Sized(36).In(kRefuse.Darker(0.15f)));
    screen.m_ErrorText->SetEnabled(false);

    AddAnswer(prompt.body, "NewProfile", EAnswer::Left, Tr("New profile"))
        .m_OnClick.Add(screen, &ProfileSignInScreen::OnPressNewProfile);
    AddAnswer(prompt.body, "SignIn", EAnswer::Right, Tr("Sign in"))
        .m_OnClick.Add(screen, &ProfileSignInScreen::OnPressSignIn);
}

} // namespace ff::scene
