#include "lifecycle/loading/LoadingScreen.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Easing.h"
#include "platform/ui/Canvas.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The cover: the logo bobbing at the top, and at the foot the caption over the progress over the player's id, all as
/// wide as each other.
const Place kLogo = Place::Top(0, 50, 900, 520);
constexpr float kLogoBob = 8;
constexpr float kFootWidth = 800;
const Place kLoadingCaption = Place::Bottom(0, 150, kFootWidth, 64);
const Place kProgress = Place::Bottom(0, 72, kFootWidth, 72);
const Place kPlayerId = Place::Bottom(0, 20, kFootWidth, 44);
/// What became of the account's data, over the street and above the caption, where nothing moves.
const Place kNotice = Place::Bottom(0, 236, 900, 250);
const Place kNoticeText = Place::Fill(36, 20, 36, 20);

/// The prompt for an update: the message over the two versions, each a caption with its number at the right.
constexpr Vec2 kOldVersionPrompt{820, 520};
const Place kOldVersionMessage = Place::TopBand(0, 150, 100);
constexpr float kCurrentTop = 165;
constexpr float kLatestTop = 255;
constexpr float kVersionLineHeight = 76;
constexpr float kVersionLineInset = 60;
const Place kVersionCaption = Place::Fill(24, 0, 220, 0);
const Place kVersionNumber = Place::Right(24, 0, 190, 70);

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
    SceneObject& line =
        AddWell(body, std::move(name), Place::TopBand(top, kVersionLineHeight, kVersionLineInset)).Object();
    AddLabel(line, "Caption", kVersionCaption, std::move(caption), kBody.Left());
    return AddLabel(line, "Number", kVersionNumber, "", kHeading.Right());
}

void BuildOldVersionPrompt(LoadingScreen& screen) {
    const Panel prompt = AddPrompt(screen.Object(), Tr("Update needed"), kOldVersionPrompt, "OldVersion");
    prompt.close.Object().SetActive(false);
    AddLabel(prompt.body, "Message", kOldVersionMessage, Tr("Please get the new version to keep playing."), kParagraph);
    screen.m_CurrentVersionText = AddVersionLine(prompt.body, "Current", kCurrentTop, Tr("Your version"));
    screen.m_LatestVersionText = AddVersionLine(prompt.body, "Latest", kLatestTop, Tr("Latest version"));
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
    AddBob(AddIcon(group, "Logo", kLogo, "scenes/logo").Object(), kLogoBob);

    AddLabel(group, "Caption", kLoadingCaption, Tr("Opening the shop..."), kLight.Sized(46));
    const Bar bar = AddBar(group, "Progress", kProgress, kCoin);
    bar.fill.m_FillAmount = 0;
    bar.label.SetText("0%");

    screen.m_ScreenGrp = group;
    screen.m_ScreenAnim = AddFades(group);
    screen.m_LoadingBar = bar.fill;
    screen.m_LoadingPercentText = bar.label;
    screen.m_PlayerIDText = AddLabel(group, "PlayerId", kPlayerId, "", kLight.Sized(30));
    SceneObject& notice = AddWell(group, "Notice", kNotice).Object();
    screen.m_NoticeText = AddLabel(notice, "Message", kNoticeText, "", kParagraph);
    screen.m_Notice = notice;
    notice.SetActive(false);
    BuildOldVersionPrompt(screen);
}

} // namespace ff::scene
