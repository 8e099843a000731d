// Scrolls the two materials that make foil and glowing cards shimmer.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace ff {

class LegendCardGlowTexturePanner : public Component {
public:
    Material m_Material1, m_Material2;
    /// Texture units a second.
    float m_SpeedX1 = 1, m_SpeedX2 = 1, m_SpeedY1 = 1, m_SpeedY2 = 1;

private:
    void OnFrame() override;
    void OnApplicationQuit() override;

    /// How far each has scrolled.
    float m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
    Vec2 m_Offset1{}, m_Offset2{};
};

} // namespace ff
