/*
 * Turns a camera into its axes, six frustum planes and a pixel scale for one frame. `Sees` tests a
 * sphere against the planes, and `PixelsPerUnitAt` divides the scale by depth.
 */
#include "host/render/View.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace ff::host {

View::View(const Camera& camera, int heightInPixels)
    : m_ToClip(camera.ViewProjection()), m_Eye(camera.Object().Position()),
      m_Right(camera.Object().Rotation() * kRight), m_Up(camera.Object().Up()), m_Forward(camera.Object().Forward()),
      m_NearPlane(camera.m_NearPlane),
      m_PixelsPerUnitAtOne(static_cast<float>(heightInPixels) / 2 / std::tan(glm::radians(camera.m_FieldOfView / 2))) {
    const Mat4 rows = glm::transpose(m_ToClip);
    for (int side = 0; side < 6; ++side) {
        // Inside, x, y and z lie between -w and w, so each pair of sides is w plus and minus one
        // row.
        const Vec4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // With a unit normal the plane equation gives a distance, which `Sees` can compare with a
        // radius.
        m_Planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        return plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w >= -radius;
    });
}

float View::PixelsPerUnitAt(Vec3 point) const {
    // Depth is zero at the eye and negative behind it, so it is held at the near plane or beyond.
    return m_PixelsPerUnitAtOne / std::max(DepthOf(point), m_NearPlane);
}

} // namespace ff::host
