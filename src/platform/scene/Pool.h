// Pools that the scene provides as the children of a group. An entry is free while it is hidden: see `FirstHidden`.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

inline ObjectList ChildObjects(const SceneObject& group) {
    return {group.Children().begin(), group.Children().end()};
}

/// The component of that kind on each child that has one.
template <class T>
List<Handle<T>> ChildComponents(const SceneObject& group) {
    List<Handle<T>> components;
    for (const SceneObject* child : group.Children())
        if (T* component = child->Get<T>())
            components.push_back(component);
    return components;
}

/// Plays a pooled effect at a world position, unless all are in use.
inline void ShowFirstHiddenAt(const ObjectList& pool, Vec3 position) {
    if (SceneObject* effect = FirstHidden(pool)) {
        effect->SetPosition(position);
        effect->SetActive(true);
    }
}

} // namespace ff
