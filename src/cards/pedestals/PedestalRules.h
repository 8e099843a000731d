// What the ghost cards on the pedestals add up to. A ghost index here includes the offset of a black card.
#pragma once

#include "platform/text/Text.h"

namespace ff {

class CardUI;

/// Pedestals come with the last room.
bool ArePedestalsInUse();
/// Sums the levels of the cards on the pedestals into the player's active effect levels.
void RecomputeGhostEffectLevels();
/// Such as "Sales +15%": the card's effect at so many levels.
Text DescribeGhostEffect(int ghostIndex, int levels);
/// The caption under a ghost card: what each of its levels adds.
Text DescribePedestalBonus(int ghostIndex);
/// Draws the ghost card and unlocks the widget. False, with nothing drawn, for an index that holds no card.
bool ShowGhostCard(CardUI& widget, int ghostIndex);

} // namespace ff
