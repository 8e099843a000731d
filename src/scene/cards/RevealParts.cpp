/*
 * Builds the stage on which a pack is opened and the moving parts that go with it: the wrapper
 * that floats and tears, the glows, the marks and the star effects. AddRevealStage lays the stage
 * out from back to front and stores its objects in the screen's fields; AddRevealCardView then
 * puts the card view on top, and needs that stage to exist. The pack's clips write whole poses
 * through PoseCard, so what they move keeps no position, size or tilt from elsewhere.
 */
#include "scene/cards/RevealParts.h"

#include <cmath>

#include "cards/packs/PackRevealScreen.h"
#include "platform/animation/Easing.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Canvas.h"

namespace ff::scene {

using namespace theme;

namespace {

/// At this size the tear lies along the path of the stream of stars.
constexpr Vec2 kWrapperSize{640, 1024};
constexpr float kStackScaleInWrapper = 0.66f;
constexpr float kOpenSeconds = 0.95f;

/// The lights behind the stage, and the glows of a foil and a destiny card.
const Place kSkyLight = Place::Size(1700, 1700);
const Place kFadingRays = Place::Size(2000, 2000);
const Place kFoilGlow = Place::Size(1700, 1700);
const Place kDestinyGlow = Place::Size(2000, 2000);
/// The strip's hinge at the left end of the tear, from the wrapper's middle.
constexpr Vec2 kHinge{-270, 320};
/// The hand that says to tap below the stack, the mark that a card is new above its right, the hint at the foot, and
/// the skip button at the upper right.
const Place kHand = Place::Center(150, -520, 200, 200);
constexpr float kHandBob = 22;
const Place kNewMark = Place::Center(290, 500, 230, 100);
constexpr float kNewMarkDelay = 0.45f;
const Place kHint = Place::Bottom(0, 70, 800, 70);
const Place kSkip = Place::TopRight(36, 60, 230, kTouch);
/// The height that the stage is drawn for: a shorter display shows it smaller.
constexpr float kStageHeight = 1900;
/// Round the card view's close button.
const Place kViewArrows = Place::Center(0, -620, 800, 130);

Button& AddNightSky(SceneObject& group, Color light) {
    Image& sky = AddBackdrop(group, kHeader.Darker(0.2f));
    sky.m_BottomColor = kInk.Darker(0.25f);
    AddIcon(group, "Light", kSkyLight, "fx/glow").m_Color = light.WithAlpha(0.3f);
    group.AddChild("Motes").Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprite("fx/sparkle"),
                         .colors = {light.WithAlpha(0.6f), kWhite.WithAlpha(0.4f)},
                         .burst = 24,
                         .rate = 9,
                         .loops = true,
                         .lifetime = {2, 4},
                         .size = {16, 44},
                         .speed = {0, 14},
                         .spread = {560, 960, 0},
                         .drift = {0, 30, 0}});
    return MakeTappable(sky.Object(), true);
}

Animation& AddFadingGlow(SceneObject& group, Color light) {
    constexpr float kSeconds = 0.8f;
    SceneObject& holder = group.AddChild("Glow", Place::Fill());
    AddCardGlow(holder, "Rays", kFadingRays, light.WithAlpha(0.4f));
    // Fades the holder, so the glow's own pop-in and colours are left alone. Unlike the new mark's
    // clip, this one is not set to play when shown and has to be started.
    auto& fade = holder.Add<CanvasGroup>();
    return holder.Add<Animation>().AddClip(
        {"GlowFadeIn", kSeconds, [&fade](SceneObject&, float t) { fade.m_Alpha = t / kSeconds; }});
}

/// The closed pack floats, and now and then shakes as if something were inside.
AnimationClip IdleClip(SceneObject& wrapper, SceneObject& stack) {
    constexpr float kSeconds = 2.4f;
    const auto pose = [&wrapper, &stack](SceneObject&, float t) {
        // One full swing in the clip's length, and a shake that is 0 at both ends, so the loop
        // joins without a jump. At 0.6 seconds the pack is 14 units up.
        const float swing = std::sin(2 * kPi * t / kSeconds);
        const float shake = Keyed(t, {{1.7f, 0}, {1.8f, 3}, {1.9f, -3}, {2, 2}, {2.1f, 0}});
        PoseCard(wrapper, {0, 14 * swing}, Vec2(1), shake);
        // Skipping takes the wrapper away without opening it.
        PoseCard(stack, {}, Vec2(wrapper.IsActive() ? 0 : 1), 0);
    };
    return {"PackDefaultAnim", kSeconds, pose, true};
}

/// The strip peels off to the left, the rest drops away, and the cards come forward.
AnimationClip OpenClip(SceneObject& wrapper, SceneObject& top, SceneObject& bottom, SceneObject& stack) {
    const auto pose = [&](SceneObject&, float t) {
        // Also clears any float and tilt that the idle clip has left on the wrapper.
        PoseCard(wrapper, {}, Vec2(Keyed(t, {{0, 1}, {0.08f, 1.05f}, {0.25f, 1}})), 0);
        const float flight = Keyed(t, {{0.3f, 0}, {0.7f, 1, EEase::InQuad}});
        // For 0.3 seconds the strip only tilts, to 20 degrees about its hinge; then the flight
        // carries it off, up and to the left.
        PoseCard(top, Vec2(-900, 900) * flight, Vec2(1), Keyed(t, {{0, 0}, {0.3f, 20}, {0.7f, 110, EEase::InQuad}}));
        const float fall = Keyed(t, {{0.25f, 0}, {0.8f, 1, EEase::InQuad}});
        PoseCard(bottom, {0, -1900 * fall}, Vec2(1), -9 * fall);
        // The stack rises out of the tear first and starts to grow only at 0.6 seconds, from its
        // size inside the wrapper. Both movements end at kOpenSeconds, with the stack in its
        // resting place at full size.
        const float lift = Keyed(t, {{0.1f, -60}, {0.55f, 190, EEase::OutCubic}, {kOpenSeconds, 0}});
        const float growth = Keyed(t, {{0.6f, kStackScaleInWrapper}, {kOpenSeconds, 1, EEase::OutBack}});
        PoseCard(stack, {0, lift}, Vec2(growth), 0);
    };
    return {"PackOpenAnim", kOpenSeconds, pose};
}

void AddWrapper(PackRevealScreen& screen, SceneObject& group, SceneObject& stack) {
    SceneObject& holder = group.AddChild("Pack", Place::Fill());
    // On the holder, because the pack's clips set the wrapper's own scale and would overwrite a
    // pop-in there.
    AddPopIn(holder, 0.4f);
    SceneObject& wrapper = holder.AddChild("Wrapper", Place::Size(kWrapperSize.x, kWrapperSize.y));
    screen.m_PackImage = wrapper;
    screen.m_PackImageBtm = AddIcon(wrapper, "Bottom", Place::Fill(), "packs/ghost_bottom");
    // The strip turns about the left end of the tear, where it hangs on longest.
    SceneObject& hinge = wrapper.AddChild("Hinge", Place::Center(kHinge.x, kHinge.y, 0, 0));
    // An object of its own inside the hinge: PoseCard sets a position from the parent, and for the
    // strip 0 has to mean the hinge.
    SceneObject& strip = hinge.AddChild("Strip", Place::Size(0, 0));
    // The offset takes the hinge's back out: (270, -320) from a hinge at (-270, 320) is the
    // wrapper's middle, so the strip lines up with the other pictures.
    screen.m_PackImageTop =
        AddIcon(strip, "Top", Place::Center(-kHinge.x, -kHinge.y, kWrapperSize.x, kWrapperSize.y), "packs/ghost_top");
    // Lies over both halves, and neither clip hides it. The halves can part in view only once it
    // is switched off through m_PackImageFull.
    screen.m_PackImageFull = AddIcon(wrapper, "Closed", Place::Fill(), "packs/ghost");
    screen.m_PackAnim = group.Add<Animation>()
                            .AddClip(IdleClip(wrapper, stack))
                            .AddClip(OpenClip(wrapper, strip, screen.m_PackImageBtm->Object(), stack));
}

} // namespace

// Sets all three outright, so a caller passes {}, Vec2(1) or 0 for whatever should be at rest.
void PoseCard(SceneObject& card, Vec2 position, Vec2 scale, float degrees) {
    card.SetAnchoredPosition(position);
    card.SetLocalScale(Vec3(scale, 1));
    card.SetLocalRotation(Euler(0, 0, degrees));
}

RevealStage AddRevealStage(PackRevealScreen& screen, Color light) {
    SceneObject& group = screen.Object().AddChild("Stage", Place::Fill());
    // Scales the whole group down on a short display; the hint and the skip button are exempted
    // below.
    FitToHeight(group, kStageHeight);
    group.SetActive(false);
    screen.m_ScreenGrp = group;
    Button& tap = AddNightSky(group, light);
    screen.m_GlowFadeIn = AddFadingGlow(group, light);
    // Neither this glow nor the destiny glow is hidden here, so both show with the group until the
    // screen switches them off. The twinkles belong to the foil glow and come and go with it.
    screen.m_FoilCardGlow = AddCardGlow(group, "FoilGlow", kFoilGlow, kGem.Lighter(0.5f));
    AddTwinkles(*screen.m_FoilCardGlow, "Twinkles", {kFame, kCoin, kGem, kWhite});
    screen.m_DimensionCardGlow = AddCardGlow(group, "DestinyGlow", kDestinyGlow, kDestiny);

    // Added before the wrapper, so the pack lies over it. It is left empty here and returned for
    // the caller to fill.
    SceneObject& stack = group.AddChild("Stack", Place::Size(kRevealedCardSize.x, kRevealedCardSize.y));
    AddWrapper(screen, group, stack);
    screen.m_TapImage = AddIcon(group, "Hand", kHand, "icons/hand").Object();
    AddBob(*screen.m_TapImage, kHandBob);
    screen.m_NewCardGrp = AddNewMark(group, "New", kNewMark, kNewMarkDelay);

    Label& hint = AddLabel(group, "Hint", kHint, Tr("Tap to continue"), kLight);
    const TextButton skip = AddButton(group, "Skip", kSkip, Tr("Skip"), kGo);
    KeepFullSize(hint.Object());
    KeepFullSize(skip.object);
    screen.m_SkipAllBtn = skip.object;
    return {group, tap, stack, hint, skip.button};
}

CardView AddRevealCardView(PackRevealScreen& screen) {
    // Uses m_ScreenGrp, so AddRevealStage has to have run first.
    const CardView view = AddCardView(*screen.m_ScreenGrp);
    screen.m_ViewCardScreenGroup = view.group;
    screen.m_ViewCard = view.card;
    screen.m_SpecialCard = view.special;
    screen.m_ViewCardAnim = view.entry;
    screen.m_ViewCardDimensionGlow = view.destinyGlow;
    // At the height of the close button, which is 380 units wide; the group's 800 leave 210 on
    // either side of it.
    screen.m_ViewCardArrowGroup = view.group.AddChild("Arrows", kViewArrows);
    KeepFullSize(*screen.m_ViewCardArrowGroup);
    // Found by the name that AddCardView gives its button, so the two have to be renamed together.
    KeepFullSize(*view.group.Find("Close"));
    return view;
}

Image& AddAura(CardUI& card) {
    // Measured once, from the card's present size: a card of 500 by 700 gets an aura of 700 by
    // 980.
    const Vec2 size = card.Object().Size() * 1.4f;
    Image& aura = AddIcon(card.Object(), "Aura", Place::Size(size.x, size.y), "fx/aura");
    // A new child is drawn over the earlier ones, so the aura is moved to the back, behind the
    // card's pictures.
    aura.Object().SetSiblingIndex(0);
    return aura;
}

SceneObject& AddNewMark(SceneObject& parent, std::string name, const Place& place, float delay) {
    constexpr float kPopSeconds = 0.25f;
    Image& tag = AddPanel(parent, std::move(name), place, kRefuse, kRound);
    SceneObject& mark = tag.Object();
    // The outline, the side margins and the letters follow the height: 100 units give 8, 20 and
    // 60.
    const float height = mark.Size().y;
    tag.m_OutlineWidth = height * 0.08f;
    tag.m_OutlineColor = kWhite;
    AddLabel(mark, "Label", Place::Fill(height * 0.2f, 0, height * 0.2f, 0), Tr("NEW"), kLight.Sized(height * 0.6f));
    mark.SetLocalRotation(Euler(0, 0, -8));
    // The mark stays at scale 0 through the delay, then pops up in 0.25 seconds. With a delay of
    // 0.45 it is at full size after 0.7 seconds.
    const auto pose = [delay](SceneObject& target, float t) {
        target.SetLocalScale(Keyed(t, {{delay, 0}, {delay + kPopSeconds, 1, EEase::OutBack}}));
    };
    mark.Add<Animation>().AddClip({"Pop", delay + kPopSeconds, pose}).m_PlaysWhenShown = true;
    return mark;
}

Animation& AddCaptionEntry(SceneObject& caption) {
    constexpr float kSeconds = 0.55f;
    // The caption has no size for the first 0.25 seconds, then pops up over the next 0.3. The clip
    // does not play by itself on showing; the caller starts it.
    return caption.Add<Animation>().AddClip(
        {"CardTypeTextEnter", kSeconds, [](SceneObject& target, float t) {
             target.SetLocalScale(Keyed(t, {{0.25f, 0}, {kSeconds, 1, EEase::OutBack}}));
         }});
}

SceneObject& AddStarBurst(SceneObject& parent, std::string name, List<Color> colors) {
    SceneObject& burst = parent.AddChild(std::move(name));
    burst.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                               .colors = std::move(colors),
                                               .burst = 60,
                                               .lifetime = {0.6f, 1.3f},
                                               .size = {50, 130},
                                               .speed = {700, 1900},
                                               .spread = {200, 300, 0},
                                               .gravity = {0, -300, 0},
                                               .drag = 2.5f,
                                               .spin = 240});
    burst.SetActive(false);
    return burst;
}

// Has no opening burst, unlike AddStarBurst, so the stars gather gradually. It is not hidden here
// either, and shows whenever its parent does.
SceneObject& AddTwinkles(SceneObject& parent, std::string name, List<Color> colors) {
    SceneObject& twinkles = parent.AddChild(std::move(name));
    twinkles.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                                  .colors = std::move(colors),
                                                  .rate = 40,
                                                  .loops = true,
                                                  .size = {36, 96},
                                                  .speed = {10, 70},
                                                  .spread = {500, 660, 0},
                                                  .spin = 90});
    return twinkles;
}

} // namespace ff::scene
