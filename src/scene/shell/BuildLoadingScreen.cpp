#include "platform/animation/Animator.h"
#include "platform/animation/Easing.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"
#include "shell/loading/LoadingScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

/// Scales the picture to cover the interface's column, and cuts off the rest.
void AddShopFront(SceneObject& group) {
    SceneObject& window = group.AddChild("Window", Place::Fill());
    window.Add<Clip>();
    // A wide display cuts off sky and street. This keeps the roof clear of the logo, and the door of the bar.
    constexpr Vec2 kFixedPoint{0.5f, 0.45f};
    const Place place{.anchorMin = kFixedPoint, .anchorMax = kFixedPoint, .pivot = kFixedPoint};
    SceneObject& picture = AddIcon(window, "ShopFront", place, "scenes/loading").Object();
    window.Add<Animator>([&window, &picture](const Animator&, float, float) {
        const Vec2 ratio = window.Size() / Canvas::kReferenceSize;
        picture.SetSize(Canvas::kReferenceSize * std::max(ratio.x, ratio.y));
    });
}

Animation& AddFades(SceneObject& group) {
    auto& fade = group.Add<CanvasGroup>();
    const auto clip = [&fade](const char* name, float seconds, float from, float to) {
        return AnimationClip{name, seconds, [&fade, seconds, from, to](SceneObject&, float t) {
                                 fade.m_Alpha = Keyed(t, {{0, from}, {seconds, to}});
                             }};
    };
    return group.Add<Animation>()
        .AddClip(clip(LoadingScreen::kFadeIn, 0.4f, 0, 1))
        .AddClip(clip(LoadingScreen::kFadeOut, 0.9f, 1, 0));
}

Label& AddVersionLine(SceneObject& body, std::string name, float top, Text caption) {
    SceneObject& line = AddWell(body, std::move(name), Place::TopBand(top, 76, 60)).Object();
    AddLabel(line, "Caption", Place::Fill(24, 0, 220, 0), std::move(caption), kBody.Left());
    return AddLabel(line, "Number", Place::Right(24, 0, 190, 70), "", kHeading.Right());
}

void BuildOldVersionPrompt(LoadingScreen& screen) {
    const Panel prompt = AddPrompt(screen.Object(), Tr("Update needed"), {820, 520}, "OldVersion");
    prompt.close.Object().SetActive(false);
    AddLabel(prompt.body, "Message", Place::TopBand(0, 150, 100), Tr("Please get the new version to keep playing."),
             kParagraph);
    screen.m_CurrentVersionText = AddVersionLine(prompt.body, "Current", 165, Tr("Your version"));
    screen.m_LatestVersionText = AddVersionLine(prompt.body, "Latest", 255, Tr("Latest version"));
    AddAnswer(prompt.body, "Chat", EAnswer::Left, Tr("Community"), kGo)
        .m_OnClick.Add(screen, &LoadingScreen::OnPressGoDiscord);
    AddAnswer(prompt.body, "Update", EAnswer::Right, Tr("Update"))
        .m_OnClick.Add(screen, &LoadingScreen::OnPressGoStorePage);
    screen.m_GetLatestVersionScreen = prompt.group;
    prompt.group.SetActive(false);
}

} // namespace

void BuildLoadingScreen(Stage& stage) {
    auto& screen = stage.AddScreen<LoadingScreen>(ELayer::System, "Loading");
    SceneObject& group = screen.Object().AddChild("Cover", Place::Fill());
    AddBackdrop(group, kHeader);
    AddShopFront(group);
    AddBob(AddIcon(group, "Logo", Place::Top(0, 50, 900, 520), "scenes/logo").Object(), 8);

    AddLabel(group, "Caption", Place::Bottom(0, 150, 800, 64), Tr("Opening the shop..."), kLight.Sized(46));
    const Bar bar = AddBar(group, "Progress", Place::Bottom(0, 72, 800, 72), kCoin);
    bar.fill.m_FillAmount = 0;
    bar.label.SetText("0%");

    screen.m_ScreenGrp = group;
    screen.m_ScreenAnim = AddFades(group);
    screen.m_LoadingBar = bar.fill;
    screen.m_LoadingPercentText = bar.label;
    screen.m_PlayerIDText = AddLabel(group, "PlayerId", Place::Bottom(0, 20, 800, 44), "", kLight.Sized(30));
    BuildOldVersionPrompt(screen);
}

} // namespace ff::scene
