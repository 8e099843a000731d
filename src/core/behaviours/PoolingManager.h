// A pool of hit and explosion effects that outlives scene reloads. It never grows.
#pragma once

#include "core/CSingleton.h"

namespace ff {

enum class PoolObjectType { none, slashHitFX, explosionFX };

/// The recipes of the pooled effects.
struct PoolFX_Datatome {
    ObjectTemplate slashHit;
    ObjectTemplate explosion;
};

class PoolingManager final : public CSingleton<PoolingManager> {
public:
    /// Where effects wait, far out of sight.
    static constexpr Vec3 m_DefaultPos{9999, 9999, 0};

    /// Shows a free effect, or returns none. To follow a target, the effect needs a `FollowObject`.
    static SceneObject* ActivateObject(PoolObjectType objectType, Vec3 position, const Quat& rotation,
                                       SceneObject* followTarget = nullptr);
    static void DeactivateObject(SceneObject& object);
    void ParentObjectToGroup(SceneObject& poolObject) const;

    PoolFX_Datatome m_PoolFXDatatome;
    int m_SlashHitFXInitCount = 0;

private:
    static constexpr int m_ExplosionFXInitCount = 10;

    void OnFirstFrame() override;
    Routine FillPools();
    void Fill(ObjectList& pool, const ObjectTemplate& effect, int count) const;

    static inline ObjectList m_SlashHitFXList;
    static inline ObjectList m_ExplosionFXList;
    Handle<SceneObject> m_PoolingObjectGroup;
};

} // namespace ff
