// The colours that the shop's models share.
#pragma once

#include "platform/Math.h"

#include <array>

namespace ff::scene::paint {

inline constexpr Color kInk = Color::Hex(0x2B2140);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kPlum = Color::Hex(0x4B3A8C);
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kRed = Color::Hex(0xEF5B5B);
inline constexpr Color kPink = Color::Hex(0xFF7BAC);
inline constexpr Color kBlue = Color::Hex(0x3E9BF0);
inline constexpr Color kWood = Color::Hex(0xE0A868);
inline constexpr Color kDarkWood = Color::Hex(0xA86F44);
inline constexpr Color kCardboard = Color::Hex(0xDDAA6E);
inline constexpr Color kSteel = Color::Hex(0xC3C8DC);
inline constexpr Color kGlass = Color::Hex(0xBDE9FA);
inline constexpr Color kLeaf = Color::Hex(0x4FB868);
inline constexpr Color kLamplight = Color::Hex(0xFFF2B0);

/// Common, rare, epic, legendary.
inline constexpr std::array kRarities{Color::Hex(0x7FC96B), Color::Hex(0x4DA3FF), Color::Hex(0xB566FF),
                                      Color::Hex(0xFFAA2B)};
/// For bunting, balloons, flowers and confetti.
inline constexpr std::array kParty{kRed, kGold, kBlue, kPink, Color::Hex(0x6FD3A8), Color::Hex(0xA879FF)};

inline Color Lighter(Color color, float amount = 0.35f) {
    return color.Lighter(amount);
}

/// Shades lean towards the ink's violet, not towards black.
inline Color Darker(Color color, float amount = 0.25f) {
    return color.Mixed(kInk, amount);
}

inline Color Party(int index) {
    return kParty[static_cast<std::size_t>(index) % kParty.size()];
}

} // namespace ff::scene::paint
