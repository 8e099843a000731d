// The circle's two spectacles: an artifact's reveal, and the reborn.
#include "scene/cards/MagicCircleParts.h"

#include <cmath>
#include <fmt/format.h>

#include "cards/reborn/MagicCircleScreen.h"
#include "platform/animation/Easing.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "scene/cards/CardView.h"

namespace ff::scene {

using namespace theme;

namespace {

using Screen = MagicCircleScreen;

/// Seconds into the reborn.
constexpr float kWhirlStart = Screen::kHushSeconds;
// The white light is full at kRebirth, when both clips of the reborn end. The cards meet at
// kMerge, 0.55 seconds sooner, which leaves the heart that long to swell.
constexpr float kRebirth = kWhirlStart + Screen::kChargeSeconds;
constexpr float kMerge = kRebirth - 0.55f;

/// The dawn: the emblem in a glow, the title above it, and the points over a caption below.
constexpr float kDawnGlow = 1900;
constexpr float kEmblem = 440;
const Place kDawnTitle = Place::Center(0, 420, 980, 150);
const Place kDawnPoints = Place::Center(0, -340, 900, 130);
const Place kDawnCaption = Place::Center(0, -500, 900, 130);

/// The artifact found: the card a little above the middle in a gathering light, the title above it and the continue
/// button below.
constexpr float kFoundCardWidth = 620;
constexpr float kFoundRaise = 60;
constexpr float kGatheringLight = 1500;
constexpr float kFoundGlow = 1900;
const Place kFoundTitle = Place::Center(0, 600, 980, 120);
const Place kContinue = Place::Center(0, -640, 460, 140);

void PlayWhenShown(SceneObject& object, AnimationClip clip) {
    object.Add<Animation>().AddClip(std::move(clip)).m_PlaysWhenShown = true;
}

Image& AddLight(SceneObject& parent, std::string name, float size, std::string_view sprite, Color color) {
    Image& light = AddIcon(parent, std::move(name), Place::Size(size, size), sprite);
    light.m_Color = color;
    return light;
}

/// Bursts when its parent is shown.
void AddSparks(SceneObject& parent, List<Color> colors) {
    parent.AddChild("Sparks", Place::Size(0, 0))
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                              .colors = std::move(colors),
                                              .burst = 70,
                                              .rate = 14,
                                              .loops = true,
                                              .lifetime = {0.9f, 1.9f},
                                              .size = {36, 96},
                                              .speed = {450, 1500},
                                              .drag = 1.5f,
                                              .spin = 160});
}

/// The four cards, with their trails, and the light that they feed.
void AddWhirl(Screen& screen, SceneObject& group) {
    // A point without size at the circle's centre: the lights and cards in it are placed from
    // there, and moving this one object shakes the whole picture.
    SceneObject& whirl = group.AddChild("Whirl", Place::Center(0, kCircleLift, 0, 0));
    Image& rays = AddLight(whirl, "Rays", 2400, "fx/rays", kDestiny);
    Image& circle = AddLight(whirl, "Circle", kCircleSize, "artifacts/circle", kWhite);
    List<Image*> rings;
    for (int ring = 0; ring < 3; ++ring)
        rings.push_back(&AddLight(whirl, fmt::format("Ring{}", ring), 2000, "fx/ring", kCoin));
    for (int slot = 0; slot < Screen::kArtifactCount; ++slot) {
        CardUI& card = AddCardFace(whirl, fmt::format("Artifact{}", slot),
                                   Place::Size(kArtifactCardWidth, CardHeight(kArtifactCardWidth)));
        card.Object().Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                                           .colors = {kElement[static_cast<std::size_t>(slot)], kWhite},
                                                           .rate = 60,
                                                           .duration = kMerge,
                                                           .size = {40, 90},
                                                           .speed = {20, 130},
                                                           .spread = {100, 140, 0},
                                                           .spin = 200});
        // The screen gets the cards in slot order, and the pose below takes a card's index in this
        // list as its slot. The list has to be empty before the loop for the two to agree.
        screen.m_CardList2.push_back(card);
    }
    Image& heart = AddLight(whirl, "Heart", 1000, "fx/glow", kWhite);

    // The clip keeps its own copy of the card list, so the copy is taken after the loop has filled
    // it.
    const auto pose = [&rays, &circle, &heart, rings, cards = screen.m_CardList2](SceneObject& self, float t) {
        // Runs from 0 at the end of the hush to 1 when the cards meet, and drives the turning, the
        // rings and the shaking.
        const float charge = Clamp01((t - kWhirlStart) / (kMerge - kWhirlStart));
        // Squared, so the turning starts slowly: halfway through the charge the cards have turned
        // 270 degrees, and at its end 1080, three full turns.
        const float degrees = -1080 * charge * charge;
        // How far out the cards stand, as a share of their slots' distance. They drift out to 1.3
        // during the hush, hold there, and drop to 0 in the last 0.9 seconds before kMerge.
        const float reach = Keyed(t, {{0, 1}, {kWhirlStart, 1.3f}, {kMerge - 0.9f, 1.3f}, {kMerge, 0, EEase::InQuad}});
        for (int slot = 0; slot < cards.Count(); ++slot) {
            SceneObject& card = cards[slot]->Object();
            // Turns only the slot's position about the centre, so the cards stay upright as they
            // circle.
            card.SetLocalPosition(Euler(0, 0, degrees) * Vec3(ArtifactSlotPosition(slot) * reach, 0));
            card.SetLocalScale(0.25f + 0.75f * reach);
        }
        circle.Object().SetLocalRotation(Euler(0, 0, -degrees / 4));
        circle.Object().SetLocalScale(1 + 0.3f * charge);
        rays.Object().SetLocalRotation(Euler(0, 0, degrees / 8));
        rays.m_Color = kDestiny.Mixed(kCoin, charge).WithAlpha(charge * 0.8f);
        // The rings are a third of a cycle apart, and each runs through four cycles during the
        // charge. With charge at 0.5, ring 1 has phase 1/3, so it is drawn at two thirds of its
        // size and a third of its strength.
        for (int ring = 0; ring < rings.Count(); ++ring) {
            // They close in on the heart, ever faster.
            const float phase = std::fmod(4 * charge * charge + static_cast<float>(ring) / 3, 1.0f);
            // A ring shrinks to nothing at the end of its cycle and begins the next one
            // transparent, so the jump back to full size is not seen.
            rings[ring]->Object().SetLocalScale(1 - phase);
            // The second factor fades the rings in over the first third of the charge. Without it
            // rings 1 and 2, which start partway through a cycle, would already show during the
            // hush.
            rings[ring]->m_Color.a = phase * std::min(3 * charge, 1.0f);
        }
        heart.Object().SetLocalScale(
            Keyed(t, {{kWhirlStart, 0}, {kMerge - 0.3f, 0.7f}, {kMerge, 1.1f}, {kRebirth, 9, EEase::InQuad}}));
        // The shake grows to 12 units and is added to the resting place, not to the last position,
        // so it cannot wander off.
        self.SetAnchoredPosition(Vec2(0, kCircleLift) + 12 * charge * Vec2(std::sin(t * 71), std::cos(t * 53)));
    };
    PlayWhenShown(whirl, {"Whirl", kRebirth, pose});
}

// Holds references, so the clip can keep a copy of it after the builder has returned.
struct Dawn {
    SceneObject& object;
    Label& points;
};

/// What is seen in the white light: the points that were won.
Dawn AddDawn(SceneObject& group) {
    SceneObject& dawn = group.AddChild("Dawn", Place::Center(0, kCircleLift, 0, 0));
    AddCardGlow(dawn, "Glow", Place::Size(kDawnGlow, kDawnGlow), kDestiny.Lighter(0.35f));
    AddSparks(dawn, {kDestiny, kCoin, kFame});
    AddIcon(dawn, "Emblem", Place::Size(kEmblem, kEmblem), "icons/destiny");
    AddLabel(dawn, "Title", kDawnTitle, Tr("Reborn!"), kTitle.Sized(130).In(kCoin));
    Label& points = AddLabel(dawn, "Points", kDawnPoints, "", kTitle.Sized(104));
    AddLabel(dawn, "Caption", kDawnCaption, Tr("Somewhere, a little shop opens its doors..."), kParagraph.Sized(46));
    AddPopIn(dawn, 0.4f);
    dawn.SetActive(false);
    return {dawn, points};
}

} // namespace

void AddNightSky(SceneObject& parent) {
    AddBackdrop(parent, Color::Hex(0x150F2E)).m_BottomColor = Color::Hex(0x43307F);
    parent.AddChild("Stars", Place::Size(0, 0))
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite("fx/sparkle"),
                                              .colors = {kWhite, kDestiny.Lighter(0.4f), kCoin.Lighter(0.4f)},
                                              .burst = 50,
                                              .rate = 14,
                                              .loops = true,
                                              .lifetime = {2, 5},
                                              .size = {14, 44},
                                              .speed = {0, 10},
                                              .spread = {720, 1200, 0},
                                              .drift = {0, 16, 0}});
}

// The pose works out its values from the time alone, so a second showing starts again with a small
// card, face down, and no fanfare.
void AddArtifactReveal(Screen& screen, SceneObject& parent) {
    constexpr float kTurn = Screen::kRevealSeconds;
    SceneObject& group = parent.AddChild("Found", Place::Fill());
    AddNightSky(group);
    SceneObject& middle = group.AddChild("Middle", Place::Center(0, kFoundRaise, 0, 0));
    Image& gathering = AddLight(middle, "Gathering", kGatheringLight, "fx/glow", kDestiny);
    SceneObject& fanfare = middle.AddChild("Fanfare", Place::Size(0, 0));
    AddCardGlow(fanfare, "Glow", Place::Size(kFoundGlow, kFoundGlow), kCoin);
    AddSparks(fanfare, {kCoin, kWhite});
    AddLabel(fanfare, "Title", kFoundTitle, Tr("An ancient artifact!"), kTitle.Sized(84).In(kCoin));
    AddButton(fanfare, "Continue", kContinue, Tr("Continue"))
        .button.m_OnClick.Add(screen, &Screen::CloseUnlockedArtifactScreen);
    CardUI& card = AddCardFace(middle, "Card", Place::Size(kFoundCardWidth, CardHeight(kFoundCardWidth)));

    const auto pose = [&card, &gathering, &fanfare](SceneObject&, float t) {
        const float size =
            Keyed(t, {{0, 0.1f}, {0.5f, 0.8f, EEase::OutBack}, {kTurn, 0.85f}, {kTurn + 0.35f, 1, EEase::OutBack}});
        // The turn is a squeeze: the card narrows to 2% of its width at kTurn and widens again. At
        // that moment its scale is 0.85 * 0.02, about 11 of its 620 units, which hides the change
        // of face.
        const float width =
            Keyed(t, {{kTurn - 0.14f, 1}, {kTurn, 0.02f, EEase::InQuad}, {kTurn + 0.2f, 1, EEase::OutQuad}});
        // Back at 0 by kTurn, so the card opens without a tilt.
        const float tremble = Keyed(t, {{0.4f, 0}, {kTurn - 0.2f, 7, EEase::InQuad}, {kTurn, 0}});
        card.Object().SetLocalScale({size * width, size, 1});
        card.Object().SetLocalRotation(Euler(0, 0, tremble * std::sin(t * 48)));
        // Has to switch at the narrowest moment of the squeeze above; at another time the face
        // would visibly swap.
        card.SetIsUnlocked(t >= kTurn);
        gathering.Object().SetLocalScale(Keyed(t, {{0, 0}, {kTurn, 1}}));
        fanfare.SetActive(t >= kTurn);
    };
    // Runs a little past the last key, at kTurn + 0.35, so the card reaches its full size before
    // the clip ends.
    PlayWhenShown(group, {"Reveal", kTurn + 0.4f, pose});
    screen.m_UnlockCardUI = card;
    screen.m_UnlockedCardGrp = group;
    group.SetActive(false);
}

void AddRebornSequence(Screen& screen, SceneObject& parent) {
    SceneObject& group = parent.AddChild("RebornSequence", Place::Fill());
    auto& fade = group.Add<CanvasGroup>();
    AddNightSky(group);
    AddWhirl(screen, group);
    // The order matters: the white covers the sky and the whirl, and the dawn, added after it,
    // stands out against the white.
    Image& white = AddBox(group, "White", WholeDisplay(), kWhite, 0);
    const Dawn dawn = AddDawn(group);

    const auto pose = [&screen, &fade, &white, dawn](SceneObject&, float t) {
        fade.m_Alpha = Keyed(t, {{0, 0.1f}, {0.3f, 1}});
        white.m_Color.a = Keyed(t, {{kMerge + 0.1f, 0}, {kRebirth, 1, EEase::InQuad}});
        // The clip ends at kRebirth too, so it is the pose at its full length that gets past this
        // test. Once the dawn is up, a further pose leaves it alone.
        if (t < kRebirth || dawn.object.IsActive())
            return;
        // Read only now, so the screen has until kRebirth to fill in the amount. A text of "250"
        // becomes "+250".
        dawn.points.SetText("+" + screen.m_DPGetAmountText->GetText());
        dawn.object.SetActive(true);
    };
    // Showing the group starts this clip and the whirl's together, both kRebirth long, which keeps
    // the white in step with the swelling heart.
    PlayWhenShown(group, {"Reborn", kRebirth, pose});
    screen.m_FadeWhiteScreen = group;
    group.SetActive(false);
}

} // namespace ff::scene
