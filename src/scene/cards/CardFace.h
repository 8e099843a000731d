// A card at any size, on a screen canvas or in the world.
//
//     CardUI& card = AddCardFace(page, "Card3", Place::Center(x, y, 240, CardHeight(240)));
//     card.ShowCard(CardVariant::FromIndex(index), isDestiny);
#pragma once

#include <string>

#include "cards/face/CardUI.h"
#include "cards/face/SpecialCardUI.h"

namespace ff::scene {

/// The size that cards are drawn at; any other is a scaled copy.
inline constexpr Vec2 kCardSize{500, 700};

constexpr float CardHeight(float width) {
    return width * kCardSize.y / kCardSize.x;
}

/// The card fits the size that the place has now, and is blank until it is drawn. Its object is free to be moved,
/// scaled, hidden or made tappable.
CardUI& AddCardFace(SceneObject& parent, std::string name, const Place& place);
/// The special events' cards, all hidden. Each covers a card face of the same place that was added before it.
SpecialCardUI& AddSpecialCard(SceneObject& parent, std::string name, const Place& place);

/// The moving rainbow of foil, over all of `parent` in the shape of a picture.
SceneObject& AddFoilSheen(SceneObject& parent, std::string_view shape = "cards/sheen");

} // namespace ff::scene
