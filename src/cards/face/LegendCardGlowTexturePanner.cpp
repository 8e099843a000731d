/*
 * Adds speed times frame time to two running offsets each frame and writes each to its material
 * twice, as a float and as the texture's offset.
 */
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
    m_X1 += Time::Delta() * m_SpeedX1;
    m_X2 += Time::Delta() * m_SpeedX2;
    m_Y1 += Time::Delta() * m_SpeedY1;
    m_Y2 += Time::Delta() * m_SpeedY2;
    m_Offset1 = {m_X1, m_Y1};
    m_Offset2 = {m_X2, m_Y2};
    Pan(m_Material1, m_Offset1);
    Pan(m_Material2, m_Offset2);
}

// Puts both materials back to offset zero, so that they don't keep the last scroll position.
void LegendCardGlowTexturePanner::OnApplicationQuit() {
    Pan(m_Material1, {});
    Pan(m_Material2, {});
}

} // namespace ff
