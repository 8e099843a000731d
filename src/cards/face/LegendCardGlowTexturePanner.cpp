#include "cards/face/LegendCardGlowTexturePanner.h"

#include "platform/Time.h"

namespace ff {

namespace {

void Pan(const Material& material, Vec2 offset) {
    material.SetFloat("_OffsetX", offset.x);
    material.SetTextureOffset("_Texture", offset);
}

} // namespace

void LegendCardGlowTexturePanner::OnFrame() {
    m_Offset1 += Time::Delta() * Vec2(m_SpeedX1, m_SpeedY1);
    m_Offset2 += Time::Delta() * Vec2(m_SpeedX2, m_SpeedY2);
    Pan(m_Material1, m_Offset1);
    Pan(m_Material2, m_Offset2);
}

void LegendCardGlowTexturePanner::OnApplicationQuit() {
    Pan(m_Material1, {});
    Pan(m_Material2, {});
}

} // namespace ff
