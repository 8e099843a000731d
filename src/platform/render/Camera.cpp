/*
 * Converts between world points and pixels for a perspective view, from the object's position and
 * rotation, the vertical field of view and the display size. Both directions scale by the same
 * half extent, so ScreenToWorld undoes WorldToScreen wherever the depth is not zero.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/Application.h"
#include "platform/scene/SceneObject.h"

namespace ff {

Camera* Camera::Main() {
    return AllAwake().empty() ? nullptr : AllAwake().front();
}

Vec2 Camera::HalfExtent() const {
    // The height's share is 1, so the tangent sets y and the aspect ratio widens x: 90 degrees on
    // 1000 by 500 pixels gives (2, 1).
    return Display::Size() / Display::Size().y * std::tan(glm::radians(m_FieldOfView) / 2);
}

Mat4 Camera::ViewProjection() const {
    // The conjugate inverts a unit rotation. The object's scale plays no part.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    const float aspect = Display::Size().x / Display::Size().y;
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), aspect, m_NearPlane, m_FarPlane) * view;
}

Vec3 CameraLens::WorldToScreen(Vec3 point) const {
    const Vec3 seen = toCamera * (point - eye);
    // Depth is a divisor below. Behind the camera z comes out negative, with x and y mirrored
    // through the centre.
    if (seen.z == 0)
        return {};
    return {(Vec2(seen) / (seen.z * halfExtent) + 1.0f) * 0.5f * display, seen.z};
}

CameraLens Camera::Lens() const {
    return {glm::conjugate(Object().Rotation()), Object().Position(), HalfExtent(), Display::Size()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return Lens().WorldToScreen(point);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) / Display::Size() * 2.0f - 1.0f) * HalfExtent();
    return Object().Position() + Object().Rotation() * (Vec3(across, 1) * point.z);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec3 origin = Object().Position();
    return {origin, Normalized(ScreenToWorld({pixel, 1}) - origin)};
}

} // namespace ff
