// The colours that the shop's models share.
#pragma once

#include "scene/kit/Theme.h"

#include <array>

namespace ff::scene::paint {

// The colours down to kBlue are the theme's own, so a change there recolours the models too. Those
// from kWood on belong to the models alone.
inline constexpr Color kInk = theme::kInk;
inline constexpr Color kWhite = theme::kWhite;
inline constexpr Color kCream = theme::kSheet;
inline constexpr Color kPlum = theme::kHeader;
inline constexpr Color kGold = theme::kCoin;
inline constexpr Color kRed = theme::kRefuse;
inline constexpr Color kPink = theme::kFame;
inline constexpr Color kBlue = theme::kGo;
inline constexpr Color kWood = Color::Hex(0xE0A868);
inline constexpr Color kDarkWood = Color::Hex(0xA86F44);
inline constexpr Color kCardboard = Color::Hex(0xDDAA6E);
inline constexpr Color kSteel = Color::Hex(0xC3C8DC);
inline constexpr Color kGlass = Color::Hex(0xBDE9FA);
inline constexpr Color kLeaf = Color::Hex(0x4FB868);
inline constexpr Color kPumpkin = Color::Hex(0xFF8A26);
inline constexpr Color kLamplight = Color::Hex(0xFFF2B0);

/// For bunting, balloons, flowers and confetti.
inline constexpr std::array kParty{kRed, kGold, kBlue, kPink, Color::Hex(0x6FD3A8), theme::kDestiny};

// The default suits a plain highlight; labels and tape pass more, such as 0.55 or 0.6, to stand
// out from their base colour.
inline Color Lighter(Color color, float amount = 0.35f) {
    return color.Lighter(amount);
}

/// Shades lean towards the ink's violet, not towards black.
inline Color Darker(Color color, float amount = 0.25f) {
    return color.Mixed(kInk, amount);
}

// Starts over after the last colour: with six of them, index 6 is red again. Count from 0, since a
// negative index would not step backwards through the list.
inline Color Party(int index) {
    return kParty[static_cast<std::size_t>(index) % kParty.size()];
}

} // namespace ff::scene::paint
