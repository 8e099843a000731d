/*
 * Finds where a ray first meets a box by moving the ray into the box's own space, where the faces
 * line up with the axes. Cast tries each awake collider and keeps the smallest distance.
 */
#include "platform/render/Collider.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/SceneObject.h"

namespace ff {

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const Mat4 toLocal = glm::affineInverse(Object().ToWorld());
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - m_Center;
    // The zero keeps translation out. The direction is not normalised again, so distances still
    // count in lengths of the world ray's direction.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);
    // A scale of zero has no inverse, and a NaN would slip through the min and max below as a hit.
    if (!std::isfinite(origin.x + origin.y + origin.z))
        return std::nullopt;

    // The stretch of the ray that lies between the two faces of every axis.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = m_Size[axis] / 2;
        // A ray parallel to these faces never crosses them, so it misses unless it starts between
        // them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        // For half = 1, an origin at -5 and direction 1, the faces lie at 4 and 6. A start inside
        // the box gives 0.
        const float a = (-half - origin[axis]) / direction[axis];
        const float b = (half - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RayHit> Collider::Cast(const Ray& ray) {
    std::optional<RayHit> nearest;
    for (const Collider* collider : AllAwake()) {
        const std::optional<float> distance = collider->DistanceAlong(ray);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = RayHit{collider->Object(), ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

} // namespace ff
