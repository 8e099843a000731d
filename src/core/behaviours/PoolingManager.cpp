/*
 * Prepares hidden copies of two effects and lends them out by type, so that showing one in play
 * needs no new object. FillPools builds the pools over several frames, and until it is done a
 * request can come back empty. A caller gives an effect back by hiding it, which DeactivateObject
 * does while also moving it away.
 */
#include "core/behaviours/PoolingManager.h"

#include "core/behaviours/Followers.h"

namespace ff {

void PoolingManager::OnFirstFrame() {
    // The lists are static and outlast the component, so entries from an earlier instance are
    // dropped before refilling.
    m_SlashHitFXList.clear();
    m_ExplosionFXList.clear();
    Start(FillPools());
}

/// One pool at a time, so that no frame does all the work.
Routine PoolingManager::FillPools() {
    constexpr float kSecondsBetweenPools = 0.02f;
    // The group must exist before the first Fill, which parents every copy to it.
    m_PoolingObjectGroup = Scene::Create("PoolingObject_Grp");
    m_PoolingObjectGroup->KeepAcrossScenes();
    co_await Wait(kSecondsBetweenPools);
    Fill(m_SlashHitFXList, m_PoolFXDatatome.slashHit, m_SlashHitFXInitCount);
    co_await Wait(kSecondsBetweenPools);
    Fill(m_ExplosionFXList, m_PoolFXDatatome.explosion, m_ExplosionFXInitCount);
}

void PoolingManager::Fill(ObjectList& pool, const ObjectTemplate& effect, int count) const {
    // An empty recipe makes no copies, leaving its pool empty.
    for (int made = 0; effect && made < count; ++made) {
        SceneObject& object = effect.Copy();
        object.SetRotation(Object().Rotation());
        DeactivateObject(object);
        ParentObjectToGroup(object);
        pool.push_back(object);
    }
}

SceneObject* PoolingManager::ActivateObject(PoolObjectType objectType, Vec3 position, const Quat& rotation,
                                            SceneObject* followTarget) {
    // None has to be turned away here, because the choice below treats whatever is not slashHitFX
    // as an explosion.
    if (objectType == PoolObjectType::none)
        return nullptr;
    SceneObject* object = FirstHidden(objectType == PoolObjectType::slashHitFX ? m_SlashHitFXList : m_ExplosionFXList);
    if (!object)
        return nullptr;
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(true);
    // Set after activation, so the given target replaces one that FollowObject restores as it is
    // shown.
    if (FollowObject* follower = object->Get<FollowObject>(); follower && followTarget)
        follower->SetFollowTarget(*followTarget);
    return object;
}

void PoolingManager::DeactivateObject(SceneObject& object) {
    object.SetPosition(m_DefaultPos);
    object.SetActive(false);
}

void PoolingManager::ParentObjectToGroup(SceneObject& poolObject) const {
    poolObject.SetParentKeepingWorld(m_PoolingObjectGroup);
}

} // namespace ff
