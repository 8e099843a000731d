// The game's look: every colour, type style and measure that screens share. Lengths are interface units.
#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/ui/Label.h"

namespace ff::scene {

namespace theme {

inline constexpr Color kInk = Color::Hex(0x2B2140);
inline constexpr Color kSoftInk = Color::Hex(0x6F6488);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kSheet = Color::Hex(0xFFF6E5);
inline constexpr Color kRow = kWhite;
/// Recessed areas on a sheet or a row, and the edge of a row.
inline constexpr Color kWell = Color::Hex(0xF1E4CB);
inline constexpr Color kWellEdge = Color::Hex(0xE0CFAE);
inline constexpr Color kHeader = Color::Hex(0x4B3A8C);
inline constexpr Color kBackdrop = Color::Hex(0x1F1548).WithAlpha(0.78f);

inline constexpr Color kBuy = Color::Hex(0x3CB96A);
inline constexpr Color kGo = Color::Hex(0x3E9BF0);
inline constexpr Color kRefuse = Color::Hex(0xEF5B5B);
inline constexpr Color kMuted = Color::Hex(0xA9A3B8);

inline constexpr Color kCoin = Color::Hex(0xFFC53D);
inline constexpr Color kGem = Color::Hex(0x35D0E0);
inline constexpr Color kFame = Color::Hex(0xFF7BAC);
inline constexpr Color kDestiny = Color::Hex(0xA879FF);
inline constexpr Color kStorePoint = Color::Hex(0xFF9440);

/// Common, rare, epic, legendary.
inline constexpr std::array kRarity{Color::Hex(0x7FC96B), Color::Hex(0x4DA3FF), Color::Hex(0xB566FF),
                                    Color::Hex(0xFFAA2B)};
/// Fire, earth, water, wind.
inline constexpr std::array kElement{Color::Hex(0xF4703F), Color::Hex(0xB98B4E), Color::Hex(0x45A8E8),
                                     Color::Hex(0x6FD3A8)};

inline constexpr float kCorner = 28;
/// A corner radius that makes a pill or a disc of any box.
inline constexpr float kRound = 9999;
inline constexpr float kOutline = 5;
inline constexpr float kLip = 12;
/// The smallest height and width of anything to tap: a fingertip, 44 pixels of a web page, on a phone 412 of them
/// wide. The drawing inside may be smaller.
inline constexpr float kTouch = 116;
inline constexpr float kGap = 20;
inline constexpr float kMargin = 28;

/// Kept free by sheets, for the balances above and the bar of five below.
inline constexpr float kTopBarHeight = 150;
inline constexpr float kBottomBarHeight = 190;
inline constexpr float kSheetWidth = 1056;
inline constexpr float kHeaderHeight = 136;
/// The width of a sheet's body, and so of its rows.
inline constexpr float kRowWidth = kSheetWidth - 2 * kMargin;

} // namespace theme

struct TextStyle {
    float size = 38;
    Color color = theme::kInk;
    bool isOutlined = false;
    EAlign align = EAlign::Center;
    bool isParagraph = false;

    constexpr TextStyle Sized(float newSize) const { return {newSize, color, isOutlined, align, isParagraph}; }
    constexpr TextStyle In(Color newColor) const { return {size, newColor, isOutlined, align, isParagraph}; }
    constexpr TextStyle Left() const { return {size, color, isOutlined, EAlign::Left, isParagraph}; }
    constexpr TextStyle Right() const { return {size, color, isOutlined, EAlign::Right, isParagraph}; }
};

namespace theme {

inline constexpr TextStyle kHeading{44};
inline constexpr TextStyle kBody{38};
inline constexpr TextStyle kCaption{32, kSoftInk};
inline constexpr TextStyle kParagraph{.size = 40, .isParagraph = true};
/// White with an ink outline, for coloured and busy grounds.
inline constexpr TextStyle kLight{42, kWhite, true};
inline constexpr TextStyle kTitle = kLight.Sized(58);

} // namespace theme

} // namespace ff::scene
