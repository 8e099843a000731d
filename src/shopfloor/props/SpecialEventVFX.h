// The pools of bursts that play where an event customer is tapped. Each burst hides itself when it has played.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class SpecialEventVFX final : public Component {
public:
    void ActivateVFX(Vec3 pos);
    void ActivateCandyVFX(Vec3 pos);
    /// Sweets for the event character, and the general burst for any other kind.
    void ActivateVFX(int customerIndex, Vec3 pos);

    /// Their children are the bursts.
    Handle<SceneObject> m_VFXGrp;
    Handle<SceneObject> m_HalloweenCandyVFXGrp;

private:
    void OnCreated() override;

    ObjectList m_ParticleList;
    ObjectList m_HalloweenCandyParticleList;
};

} // namespace ff
