// A fixed camera: it widens its view on squarer screens, and eases to its starting place plus an offset.
#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

class CameraMovement : public Component {
public:
    /// Its place is fixed, so there is nothing to work out.
    void CalculateCameraPos() {}

    /// Its x is not used.
    Vec3 m_PosOffset{};
    // Per second.
    float m_LerpSpeedX = 2.5f;
    float m_LerpSpeedY = 2.5f;
    float m_LerpSpeedZ = 2.5f;
    /// Scaled to the screen's shape when the component is created.
    float m_CamBoundMinX = -1.5f;
    float m_CamBoundMaxX = 1.5f;

private:
    void OnCreated() override;
    void OnFrame() override;

    Vec3 m_Home{};
};

} // namespace ff
