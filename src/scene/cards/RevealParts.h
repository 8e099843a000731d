// The pieces that the reveals of card packs and of ghost packs are both made of.
#pragma once

#include "scene/cards/CardView.h"

namespace ff {
class PackRevealScreen;
}

namespace ff::scene {

/// The tiers, as the pictures of packs and items name them.
inline constexpr std::array kPackTierNames{"basic", "rare", "epic", "legendary"};
/// The size of the card that is being revealed.
inline constexpr Vec2 kRevealedCardSize{690, CardHeight(690)};

struct RevealStage {
    SceneObject& group;
    /// Takes every tap that nothing else does.
    Button& tap;
    /// For the cards. It is inside the wrapper until that is torn off.
    SceneObject& stack;
    Label& hint;
    Button& skip;
};
/// The night sky, the glows, the wrapper with its two clips, the NEW mark and the skip button. It starts hidden.
RevealStage AddRevealStage(PackRevealScreen& screen, Color light);
/// Last, as it covers all else.
CardView AddRevealCardView(PackRevealScreen& screen);

/// A rim of light behind a card, to be tinted.
Image& AddAura(CardUI& card);
/// A red tag that pops up so many seconds after it is shown.
SceneObject& AddNewMark(SceneObject& parent, std::string name, const Place& place, float delay);
/// The clip "CardTypeTextEnter", which brings a caption in as its card turns over.
Animation& AddCaptionEntry(SceneObject& caption);
/// Stars that fly apart each time the object, which starts hidden, is shown.
SceneObject& AddStarBurst(SceneObject& parent, std::string name, List<Color> colors);
/// Stars that twinkle around a revealed card for as long as the object is shown.
SceneObject& AddTwinkles(SceneObject& parent, std::string name, List<Color> colors);
void PoseCard(SceneObject& card, Vec2 position, Vec2 scale, float degrees);

} // namespace ff::scene
