// A picture or a rounded box that fills its object's rectangle.
#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace ff {

enum class EFill {
    Whole,
    FromLeft,
    FromBottom,
    Clockwise, ///< From twelve o'clock.
};

class Image : public Component {
public:
    /// Without a sprite the image is a box.
    Sprite m_Sprite;
    /// The box's colour, or the picture's tint.
    Color m_Color;

    // ---- Boxes

    /// Makes a vertical gradient from `m_Color` at the top.
    std::optional<Color> m_BottomColor;
    /// At most half the shorter side is used, so a large value makes a pill or a disc.
    float m_CornerRadius = 0;
    /// Drawn inside the rectangle.
    float m_OutlineWidth = 0;
    Color m_OutlineColor = kClear;

    // ---- Pictures

    /// Fits the picture inside the rectangle instead of stretching it.
    bool m_KeepsAspect = true;
    /// Above 0, the picture is cut in nine, and a rim this many of its own units wide keeps its size.
    float m_SliceBorder = 0;

    // ---- Both

    EFill m_Fill = EFill::Whole;
    /// How much of it is shown, from 0 to 1, unless the fill is `Whole`.
    float m_FillAmount = 1;
    bool m_IsGreyed = false;
    bool m_IsAdditive = false;
    /// Only `EShader::Sheen` changes an image.
    Material m_Material;
    /// Keeps the pointer from what lies beneath.
    bool m_BlocksPointer = false;
};

} // namespace ff
