// One card, large, over a dimmed display: what albums and pack reveals show when a card is tapped.
#pragma once

#include "scene/cards/CardFace.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

struct CardView {
    /// Starts hidden. Its close button and its backdrop hide it again.
    SceneObject& group;
    /// Pops the card in; it plays by itself when the group is shown.
    Animation& entry;
    CardUI& card;
    SpecialCardUI& special;
    /// Starts hidden.
    SceneObject& destinyGlow;
    Label& typeText;
    /// Plays "FoilText" or "NoFoilText" on the type text.
    Animation& foilText;
};
CardView AddCardView(SceneObject& parent, std::string name = "CardView");

/// A soft light with turning rays, to go behind a card. It swells in each time it is shown.
SceneObject& AddCardGlow(SceneObject& parent, std::string name, const Place& place, Color color);
/// The clips "FoilText", which runs the labels through the rainbow, and "NoFoilText", which leaves them white.
Animation& AddFoilTextClips(SceneObject& object, List<Handle<Label>> labels);

} // namespace ff::scene
