/*
 * Assembles the parts that HUD buttons share. An edge button gets its face, icon and caption
 * first, then passes through the same step that gives other buttons their badge and wave and
 * gathers the handles. Binding a screen comes later, through the finished record.
 */
#include "scene/hud/HudParts.h"
#include "shell/screens/ModalScreen.h"

namespace ff::scene {

using namespace theme;

namespace {

/// An edge button's picture stands a little high in it, for the caption across its foot reaches below it.
constexpr float kEdgeButtonCorner = 34;
const Place kEdgeIcon = Place::Center(0, 7, 104, 104);
const Place kEdgeCaption = Place::Bottom(0, -kEdgeCaptionReach, 164, 42);
constexpr float kEdgePopInSeconds = 0.4f;

Animation& AddWave(SceneObject& object) {
    constexpr float kSeconds = 1.25f;
    const auto pose = [](SceneObject& target, float t) {
        // The second, weaker beat is back at rest size by 0.6 s, which leaves 0.65 s of each loop
        // as a pause.
        target.SetLocalScale(Keyed(t, {{0, 1}, {0.15f, 1.2f}, {0.3f, 1}, {0.45f, 1.12f}, {0.6f, 1}}));
    };
    return object.Add<Animation>().AddClip({.name = "Wave", .duration = kSeconds, .pose = pose, .loops = true});
}

} // namespace

void HudButton::Opens(ModalScreen& screen) const {
    button->m_OnClick.Add(screen, &ModalScreen::OpenScreenAlone);
}

// `caption` may be null, as for the settings button. The wave scales the icon's object alone, so a
// badge on another parent does not throb with it.
HudButton MakeHudButton(Button& button, Image& icon, Label* caption, SceneObject& badgeParent) {
    const Badge badge = AddBadge(badgeParent);
    badge.object.SetActive(false);
    return {button.Object(), button, icon, caption, badge.object, badge.label, AddWave(icon.Object())};
}

HudButton AddEdgeButton(SceneObject& parent, const HudButtonLook& look, const Place& place) {
    const KitButton blank = AddBlankButton(parent, look.name, place, look.color, kEdgeButtonCorner);
    Image& icon = AddIcon(blank.face, "Icon", kEdgeIcon, look.icon);
    Label& caption = AddLabel(blank.object, "Caption", kEdgeCaption, Tr(look.caption), kLight.Sized(30));
    caption.m_OutlineWidth = kOutline;
    AddPopIn(blank.object, kEdgePopInSeconds);
    return MakeHudButton(blank.button, icon, &caption, blank.object);
}

Tween& AddSwell(SceneObject& object, float scale) {
    // Two yoyo loops go out and back: 0.09 s up to `scale`, 0.09 s down again, ending at 1.
    const TweenSettings swell{
        .from = 1, .to = scale, .duration = 0.09f, .ease = EEase::OutQuad, .loops = 2, .loopType = ELoopType::Yoyo};
    return object.Add<Tween>(swell, [](SceneObject& target, float value) { target.SetLocalScale(value); });
}

} // namespace ff::scene
