// A box that rays can hit. With a `Button` on the same object, it makes a thing in the 3D view tappable.
#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace ff {

struct RayHit {
    Handle<SceneObject> object;
    Vec3 point{};
    float distance = 0;
};

class Collider : public ListedComponent<Collider> {
public:
    Collider(Vec3 center, Vec3 size) : m_Center(center), m_Size(size) {}

    /// The nearest hit among all colliders.
    static std::optional<RayHit> Cast(const Ray& ray);

    /// In the object's own units.
    Vec3 m_Center;
    Vec3 m_Size;

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

} // namespace ff
