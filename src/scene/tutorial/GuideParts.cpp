#include "scene/tutorial/GuideParts.h"

#include "lifecycle/tutorial/TutorialGuide.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Easing.h"
#include "platform/ui/Canvas.h"
#include "scene/kit/Kit.h"

#include <cmath>

namespace ff::scene {

using namespace theme;

namespace {

/// The spotlight's rim reaches past the opening, wide enough to hide its square corners.
constexpr float kRimReach = -10;
constexpr float kRimCorner = 32;
constexpr float kRimWidth = 12;

/// The hand taps from a tilt, beside a ripple on what it points at.
constexpr float kRipple = 240;

/// The speaker: the guide's bust tucked in behind the bubble, and over the bubble's right end the next button or the
/// progress with a pack at its left end.
constexpr Vec2 kBubble = TutorialGuide::kBubble;
constexpr float kPortraitSize = TutorialGuide::kPortraitSize;
constexpr float kPortraitBob = 5;
constexpr float kBubbleCorner = 44;
const Place kSpeech = Place::Fill(44, 26, 44, 22);
const Place kNext = Place::BottomRight(TutorialGuide::kNextInset, kBubble.y + TutorialGuide::kNextRise,
                                       TutorialGuide::kNextSize.x, TutorialGuide::kNextSize.y);
const Place kProgress = Place::BottomRight(TutorialGuide::kNextInset, kBubble.y + TutorialGuide::kNextRise, 560, 76);
const Place kProgressPack = Place::Left(-56, 10, 116, 116);

/// Four boxes that cover any display but for their parent's rectangle.
void Surround(SceneObject& opening, Color color, bool blocksPointer) {
    constexpr float kFar = 6000;
    const auto add = [&](const char* name, const Place& place) {
        AddBox(opening, name, place, color, 0).m_BlocksPointer = blocksPointer;
    };
    add("Above", {.anchorMin{0.5f, 1}, .anchorMax{0.5f, 1}, .pivot{0.5f, 0}, .size{2 * kFar, kFar}});
    add("Below", {.anchorMin{0.5f, 0}, .anchorMax{0.5f, 0}, .pivot{0.5f, 1}, .size{2 * kFar, kFar}});
    add("Left", {.anchorMin{0, 0}, .anchorMax{0, 1}, .pivot{1, 0.5f}, .size{kFar, 0}});
    add("Right", {.anchorMin{1, 0}, .anchorMax{1, 1}, .pivot{0, 0.5f}, .size{kFar, 0}});
}

CanvasGroup& AddSpotlight(SceneObject& group) {
    SceneObject& opening = group.AddChild("Spotlight", Place::Size(0, 0));
    Surround(opening, kBackdrop.WithAlpha(0.62f), false);
    // Wide enough to hide the opening's square corners.
    Image& rim = AddBox(opening, "Rim", Place::Fill(kRimReach), kClear, kRimCorner);
    rim.m_OutlineColor = kCoin;
    rim.m_OutlineWidth = kRimWidth;
    auto& fade = opening.Add<CanvasGroup>();
    fade.m_Alpha = 0;
    return fade;
}

/// A hand that taps again and again, and a ripple from each tap.
void AddMarker(TutorialGuide& guide, SceneObject& group) {
    constexpr float kTapSeconds = 1.1f;
    constexpr float kHandSize = TutorialGuide::kHandSize;
    SceneObject& marker = group.AddChild("Marker", Place::Size(0, 0));
    marker.Add<HintMarker>();
    Image& ripple = AddIcon(marker, "Ripple", Place::Size(kRipple, kRipple), "fx/ring");
    SceneObject& wrist = marker.AddChild("Wrist", Place::Size(0, 0));
    wrist.SetLocalRotation(Euler(0, 0, TutorialGuide::kHandTilt));
    constexpr float kRest = -kHandSize / 2 - TutorialGuide::kFingerGap;
    // At rest where it isn't drawn, and so not animated.
    SceneObject& hand = AddIcon(wrist, "Hand", Place::Center(0, kRest, kHandSize, kHandSize), "icons/hand").Object();
    marker.Add<Animator>([&ripple, &hand](const Animator&, float seconds, float) {
        const float t = std::fmod(seconds, kTapSeconds) / kTapSeconds;
        const float lift =
            Keyed(t, {{0, 0}, {0.55f, TutorialGuide::kHandLift, EEase::OutCubic}, {1, 0, EEase::InQuad}});
        hand.SetAnchoredPosition({0, kRest - lift});
        ripple.Object().SetLocalScale(Keyed(t, {{0, 0.2f}, {0.7f, 1, EEase::OutCubic}}));
        ripple.m_Color.a = Keyed(t, {{0, 0.9f}, {0.7f, 0}});
    });
    marker.SetActive(false);
    guide.m_Marker = marker;
    guide.m_Hand = wrist;
}

Bar AddSpeaker(TutorialGuide& guide, SceneObject& group) {
    SceneObject& speaker =
        group.AddChild("Speaker", Place::Size(kBubble.x, kBubble.y + kPortraitSize - TutorialGuide::kTuckedIn));
    guide.m_Speaker = speaker;
    guide.m_SpeechAnim = AddPopIn(speaker, 0.9f);
    // The bust's cut edge stays behind the bubble as she bobs.
    SceneObject& portrait =
        AddIcon(speaker, "Portrait", Place::TopLeft(TutorialGuide::kPortraitInset, 0, kPortraitSize, kPortraitSize),
                "portraits/guide")
            .Object();
    AddBob(portrait, kPortraitBob);
    guide.m_Portrait = portrait;
    SceneObject& bubble = AddPanel(speaker, "Bubble", Place::BottomBand(0, kBubble.y), kSheet, kBubbleCorner).Object();
    guide.m_Speech = AddLabel(bubble, "Text", kSpeech, "", kParagraph.Sized(46).Left());

    const TextButton next = AddButton(speaker, "Next", kNext, Tr("Next"));
    next.button.m_OnClick.Add(guide, &TutorialGuide::OnPressNext);
    guide.m_NextButton = next.object;

    const Bar bar = AddBar(speaker, "Progress", kProgress, kBuy);
    AddIcon(bar.object, "Icon", kProgressPack, "items/basic_pack");
    bar.object.SetActive(false);
    speaker.SetActive(false);
    return bar;
}

} // namespace

GuideParts AddGuide(Stage& stage) {
    auto& guide = stage.AddScreen<TutorialGuide>(ELayer::Tutorial, "Guide");
    guide.m_LayerAbove = stage.Layer(ELayer::System);
    SceneObject& group = guide.Object().AddChild("Overlay", Place::Fill());
    group.SetActive(false);
    guide.m_Group = group.Add<CanvasGroup>();
    guide.m_Spotlight = AddSpotlight(group);
    guide.m_Gate = group.AddChild("Gate", Place::Size(0, 0));
    Surround(*guide.m_Gate, kClear, true);
    const Bar bar = AddSpeaker(guide, group);
    AddMarker(guide, group);
    return {guide, bar};
}

} // namespace ff::scene
