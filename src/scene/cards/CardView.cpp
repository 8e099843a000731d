/*
 * Builds the large view of one card, and two effects that other builders can use too: the glow
 * with turning rays and the rainbow text clips. Children are added from back to front, so the
 * backdrop and the lights lie under the card, and the special card lies over the plain one. No
 * card is chosen here: the caller fills in the card, the type text and the destiny glow through
 * the returned references, then shows the group.
 */
#include "scene/cards/CardView.h"

#include <cmath>

namespace ff::scene {

using namespace theme;

namespace {

// Each channel swings between 0.7 and 1, a third of a turn apart, which keeps the colours pale. At
// turn 0 red is 1 while green and blue are 0.775. A whole turn comes back to the same colour, so
// the looping clip shows no jump.
Color PastelRainbow(float turn) {
    const auto channel = [turn](float phase) { return 0.85f + 0.15f * std::cos(2 * kPi * (turn + phase)); };
    return {channel(0), channel(2 / 3.f), channel(1 / 3.f), 1};
}

/// The card a little above the middle, in a light of the same place, its kind above it and the close button below.
constexpr float kCardWidth = 760;
constexpr float kRaise = 70;
constexpr float kLightSize = 1700;
const Place kKind = Place::Center(0, 700, 980, 100);
const Place kClose = Place::Center(0, -620, 380, 130);

} // namespace

SceneObject& AddCardGlow(SceneObject& parent, std::string name, const Place& place, Color color) {
    SceneObject& glow = parent.AddChild(std::move(name), place);
    AddPopIn(glow, 0.3f);
    Image& rays = AddIcon(glow, "Rays", Place::Fill(), "fx/rays");
    // Dimmed in proportion to the given alpha: a colour at 0.4 gets rays at 0.24.
    rays.m_Color = color.WithAlpha(0.6f * color.a);
    AddSpin(rays.Object(), 12);
    AddIcon(glow, "Light", Place::Fill(), "fx/glow").m_Color = color;
    return glow;
}

Animation& AddFoilTextClips(SceneObject& object, List<Handle<Label>> labels) {
    constexpr float kRainbowSeconds = 2;
    const auto paint = [labels = std::move(labels)](Color color) {
        for (const auto& label : labels)
            label->m_Color = color;
    };
    return object.Add<Animation>()
        .AddClip({"NoFoilText", 0, [paint](SceneObject&, float) { paint(kWhite); }})
        .AddClip({"FoilText", kRainbowSeconds,
                  [paint](SceneObject&, float t) { paint(PastelRainbow(t / kRainbowSeconds)); }, true});
}

CardView AddCardView(SceneObject& parent, std::string name) {
    SceneObject& group = parent.AddChild(std::move(name), Place::Fill());
    const auto hide = [&group] { group.SetActive(false); };
    MakeTappable(AddBackdrop(group, kInk).Object(), true).m_OnClick.Add(hide);

    AddIcon(group, "Light", Place::Center(0, kRaise, kLightSize, kLightSize), "fx/glow").m_Color =
        kHeader.Lighter(0.2f);
    SceneObject& destinyGlow =
        AddCardGlow(group, "DestinyGlow", Place::Center(0, kRaise, kLightSize, kLightSize), kDestiny);
    destinyGlow.SetActive(false);
    // The pop-in scales this holder, so one entry serves both the plain and the special card.
    SceneObject& holder = group.AddChild("Holder", Place::Center(0, kRaise, kCardWidth, CardHeight(kCardWidth)));
    CardUI& card = AddCardFace(holder, "Card", Place::Fill());
    SpecialCardUI& special = AddSpecialCard(holder, "SpecialCard", Place::Fill());
    Label& typeText = AddLabel(group, "Type", kKind, "", kTitle);
    AddButton(group, "Close", kClose, Tr("Close"), kRefuse).button.m_OnClick.Add(hide);

    group.SetActive(false);
    // On the parent, so that a clip may be started before the view is shown.
    Animation& foilText = AddFoilTextClips(parent.AddChild(group.Name() + "FoilText"), {typeText});
    return {group, AddPopIn(holder, 0.6f), card, special, destinyGlow, typeText, foilText};
}

} // namespace ff::scene
