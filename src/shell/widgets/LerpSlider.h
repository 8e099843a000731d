// Glides its object, the strip of a paged scroller, towards a goal on one axis.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class LerpSlider : public Component {
public:
    // The other coordinate stays where the strip started.
    void SetLerpPos(float posX);
    void SetLerpPosY(float posY);
    /// Only clears the flag: the glide goes on.
    void StopLerp() { m_IsLerping = false; }

    float m_LerpSpeed = 7;
    bool m_IsLerping = false;

private:
    void OnCreated() override;
    void OnFrame() override;

    Vec3 m_StartPos{};
    Vec3 m_LerpPos{};
};

} // namespace ff
