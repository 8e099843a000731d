// Plays a particle effect over the interface for a fixed time, perhaps sweeping it across the screen.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/AppEnums.h"

namespace ff {

class ParticleSystem;

class UIParticleManager final : public CSingleton<UIParticleManager> {
public:
    static void SpawnParticle(EParticleType particleType);
    /// `movePos` is in the units of the effects' own view, which is about 2.7 wide.
    static void SpawnParticleMove(EParticleType particleType, Vec3 movePos, float time);

    /// The view that holds the effects. It is hidden while none plays.
    Handle<SceneObject> m_Camera;
    /// The effects and the seconds for which each is shown, by type.
    List<Handle<ParticleSystem>> m_ParticleList;
    List<float> m_DeactivateTimeList;

private:
    void OnCreated() override;
    void OnFrame() override;
    void PutMovedEffectBack();

    bool m_HasActiveParticle = false;
    /// Seconds that the effect has been shown, and for how many it is shown.
    float m_Timer = 0;
    float m_DeactivateTime = 3;

    /// The effect that is being moved, if any.
    Handle<SceneObject> m_CurrentParticleTransform;
    Vec3 m_StartPos{};
    Vec3 m_TargetPos{};
    /// The share of the way moved, from 0 to 1, and the share moved in a second.
    float m_LerpTimer = 0;
    float m_LerpSpeed = 1;
};

} // namespace ff
