// What the builders of the sale stands and the pedestals share.
#pragma once

#include "scene/floor/ShopFloor.h"
#include "scene/kit/Kit.h"

namespace ff {
class CardDisplayScreen;
class CardPlaceSelector;
} // namespace ff

namespace ff::scene {

struct DisplaySheet {
    /// The card at the left of the sheet, to make tappable.
    SceneObject& card;
    /// Beside the card, about 590 by 540 units.
    SceneObject& details;
    /// Under both, for a row of buttons `kDisplayButtonHeight` high.
    SceneObject& buttons;
};

inline constexpr float kDisplayButtonHeight = 126;

/// A half sheet with the selected place's card, and arrows to its neighbours in the header.
DisplaySheet AddDisplaySheet(CardDisplayScreen& screen);

/// Puts a card on each place in the shop, hovering by `hover` of its height, and gives the selector its ring.
void AddCardsOnDisplay(CardDisplayScreen& screen, CardPlaceSelector& selector, const List<CardPlace>& places,
                       float hover);

} // namespace ff::scene
