// The sheet that sells ghost packs, and their reveal.
#include <cmath>

#include "cards/ghost/OpenGhostPackCardScreen.h"
#include "cards/ghost/OpenGhostPackScreen.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "platform/animation/Easing.h"
#include "scene/Builders.h"
#include "scene/cards/RevealParts.h"
#include "scene/hud/Hud.h"

namespace ff::scene {

using namespace theme;

namespace {

// The one tint behind the aura, the veil, the sparkles and the pack's glow, so the sheet and its
// reveal match.
constexpr Color kGhostLight = Color::Hex(0x8CF5E4);

/// The reveal's flash, and the card's effect under it.
constexpr float kFlash = 2100;
const Place kEffect = Place::Center(0, -660, 940, 200);

/// The sheet: the pack in a night window with the packs owned at its lower right, a line on how to get more, the store
/// points' bar, and two buttons side by side at the foot.
constexpr float kUnderShowcase = 520;
constexpr float kShowcaseGlow = 840;
constexpr Vec2 kPackSize{440, 704};
// Measured from the middle of the night window, because the label is a child of the showcase and
// not of the sheet.
const Place kPacksOwned = Place::Center(345, -280, 260, 130);
// The foot is stacked from the bottom up: the buttons end at 30 + 150 = 180, the bar runs from 240
// to 312, this line from 350 to 500, and the window starts at 520. Changing one height means
// moving what lies above it.
const Place kHowLine = Place::BottomBand(350, 150, 30);
const Place kPointsBar = Place::Bottom(30, 240, 780, 72);
// The negative inset hangs the icon over the bar's left end.
const Place kPointsIcon = Place::Left(-70, 0, 116, 116);
constexpr float kPointsText = 40;
constexpr Vec2 kFootButton{440, 150};
constexpr float kFootInset = 40;
constexpr float kFootBottom = 30;

/// The card turns into a slab of light, throbs, and comes out of it face up.
Animation& AddGhostClips(CardUI& card, Image& aura, Image& veil, SceneObject& gathering) {
    // Sets the aura's and the veil's opacity together. Each clip calls it, so no light is left
    // over from the clip that ran before.
    const auto light = [&aura, &veil](float around, float over) {
        aura.m_Color = kGhostLight.WithAlpha(around);
        veil.m_Color = kGhostLight.Lighter(0.75f).WithAlpha(over);
    };
    // The pose before the reveal: card locked, both lights out, full size. It is the only clip
    // here that sets the unlocked state.
    const auto rest = [&card, light](SceneObject& object, float) {
        card.SetIsUnlocked(false);
        light(0, 0);
        PoseCard(object, {}, Vec2(1), 0);
    };
    // The light grows while the card spins and shrinks to 0.85. The width follows |cos(3 pi
    // done)|, so the card is edge-on when done is 1/6, 1/2 and 5/6, and is back to full width at
    // the end, where the throb takes over at the same size.
    const auto charge = [light, &gathering](SceneObject& object, float t) {
        gathering.SetActive(true);
        const float done = Ease(EEase::InOutSine, t / 0.8f);
        light(done, done);
        const float size = Lerp(1.f, 0.85f, done);
        PoseCard(object, {}, {size * std::abs(std::cos(3 * kPi * done)), size}, 0);
    };
    // One beat rises and falls within 0.6 seconds: the size goes from 0.85 to 0.9 and back, the
    // veil from 1 to 0.8 and back, and the tilt swings twice. It ends in the pose it began with,
    // so it can repeat without a jump.
    const auto throb = [light](SceneObject& object, float t) {
        const float beat = std::sin(kPi * t / 0.6f);
        light(1, 1 - 0.2f * beat);
        PoseCard(object, {}, Vec2(0.85f + 0.05f * beat), 1.5f * std::sin(4 * kPi * t / 0.6f));
    };
    // The veil fades between 0.1 and 0.7 seconds while the card leaps from the throb's 0.85 to
    // 1.25 and settles at 1.06, the size at which the hover holds it.
    const auto reveal = [light](SceneObject& object, float t) {
        light(1, Keyed(t, {{0.1f, 1}, {0.7f, 0}}));
        PoseCard(object, {}, Vec2(Keyed(t, {{0, 0.85f}, {0.2f, 1.25f, EEase::OutCubic}, {0.8f, 1.06f}})), 0);
    };
    // One full sine in 3 seconds, the clip's own length, so the card floats 12 units up and down
    // with no jump at the seam.
    const auto hover = [light](SceneObject& object, float t) {
        light(1, 0);
        PoseCard(object, {0, 12 * std::sin(2 * kPi * t / 3)}, Vec2(1.06f), 0);
    };
    return card.Object()
        .Add<Animation>()
        .AddClip({"CardDefaultAnim", 0, rest})
        .AddClip({"CardFlipAnimGlow", 0.8f, charge})
        .AddClip({"CardGlowPulsingAnim", 0.6f, throb, true})
        .AddClip({"CardFlipFadeGlowReveal", 1, reveal})
        .AddClip({"GhostCardDefaultPos", 3, hover, true});
}

OpenGhostPackCardScreen& BuildReveal(Stage& stage) {
    auto& screen = stage.AddScreen<OpenGhostPackCardScreen>(ELayer::Reveals, "GhostReveal");
    const RevealStage reveal = AddRevealStage(screen, kGhostLight);
    reveal.tap.m_OnClick.Add(screen, &OpenGhostPackCardScreen::OnPressButton);
    reveal.skip.m_OnClick.Add(screen, &OpenGhostPackCardScreen::OnPressSkipAllButton);

    // Added before the card so that it lies behind it, as the flash does; the star bursts are
    // added later and lie in front. The charge clip switches it on.
    SceneObject& gathering = AddTwinkles(reveal.stack, "Gathering", {kGhostLight, kWhite});
    screen.m_CardGlow = AddCardGlow(reveal.stack, "Flash", Place::Size(kFlash, kFlash), kWhite);
    CardUI& card = AddCardFace(reveal.stack, "Card", Place::Fill());
    screen.m_Card = card;
    screen.m_CardFront = card.m_CardFront;
    screen.m_CardBack = card.m_CardBack;
    // A child of the card, so the sheet of light turns, shrinks and tilts with it.
    Image& veil = AddIcon(card.Object(), "Veil", Place::Fill(), "cards/sheen");
    screen.m_CardAnim = AddGhostClips(card, AddAura(card), veil, gathering);
    screen.m_VFXList = {gathering, AddStarBurst(reveal.stack, "Stars", {kGhostLight, kWhite}),
                        AddStarBurst(reveal.stack, "Embers", {kDestiny})};

    TextStyle style = kLight.Sized(50);
    style.isParagraph = true;
    screen.m_CardEffectText = AddLabel(reveal.group, "Effect", kEffect, "", style);
    // The effect label must exist by now, as the entry animation is added to its object. The extra
    // clip has no length and just puts the text back to full size.
    screen.m_DimensionCardTextEnterAnim =
        AddCaptionEntry(screen.m_CardEffectText->Object())
            .AddClip({"GhostCardTextDefaultPos", 0, [](SceneObject& text, float) { text.SetLocalScale(1); }});
    AddRevealCardView(screen);
    return screen;
}

void BuildShowcase(OpenGhostPackScreen& screen, SceneObject& body) {
    Image& night = AddPanel(body, "Showcase", Place::Fill(0, 0, 0, kUnderShowcase), kHeader);
    night.m_BottomColor = kInk;
    SceneObject& showcase = night.Object();
    AddCardGlow(showcase, "Glow", Place::Size(kShowcaseGlow, kShowcaseGlow), kGhostLight.WithAlpha(0.7f));
    AddBob(AddIcon(showcase, "Pack", Place::Size(kPackSize.x, kPackSize.y), "packs/ghost").Object());
    // Added last, so the number lies over the pack and its glow.
    screen.m_PackAmountText = AddLabel(showcase, "Packs", kPacksOwned, "", kTitle.Sized(100));
}

} // namespace

void BuildGhostPacks(Stage& stage) {
    auto& screen = stage.AddScreen<OpenGhostPackScreen>(ELayer::Sheets, "GhostPacks");
    SceneObject& body = AddSheet(screen, Tr("Ghost Packs"), ESheetHeight::Fixed).body;
    BuildShowcase(screen, body);
    AddLabel(body, "How", kHowLine,
             Tr("Store points buy ghost packs. A ghost card on a pedestal helps the whole shop."), kParagraph);
    const Bar points = AddBar(body, "Points", kPointsBar, kStorePoint);
    AddIcon(points.object, "Icon", kPointsIcon, "icons/store_point");
    points.label.m_Size = kPointsText;
    screen.m_PackFillImage = points.fill;
    screen.m_StorePointAmountText = points.label;

    const PriceButton open =
        AddPriceButton(body, "Open", Place::BottomRight(kFootInset, kFootBottom, kFootButton.x, kFootButton.y),
                       Tr("Open"), "icons/store_point");
    // The label shows the screen's own price constant, so a change of price needs no change here.
    open.price.label.SetText(Text::Number(OpenGhostPackScreen::kPackPrice));
    open.button.m_OnClick.Add(screen, &OpenGhostPackScreen::OnPressOpenPack);
    screen.m_NotEnoughPackBlocker = open.muted;
    AddButton(body, "GhostCards", Place::BottomLeft(kFootInset, kFootBottom, kFootButton.x, kFootButton.y),
              Tr("Ghost Cards"), kGo)
        .button.m_OnClick.Add([&screen] { screen.m_ViewGhostCardScreen->OpenScreen(); });

    // The HUD is fetched at once, so it has to be built before this sheet. Its button's object,
    // badge and wave are handed to the screen.
    const HudButton& button = Stage::Get<Hud>().m_GhostPacks;
    button.Opens(screen);
    screen.m_GhostPackIconGrp = button.object;
    screen.m_NotificationImage = button.badge;
    screen.m_NotificationTotalPackCountText = button.badgeText;
    screen.m_WaveAnim = button.wave;
    screen.m_OpenGhostPackCardScreen = BuildReveal(stage);
    // The Ghost Cards button reads this pointer when it is pressed, not when it is built, so
    // linking it last is early enough.
    stage.Link(screen.m_ViewGhostCardScreen);
}

} // namespace ff::scene
