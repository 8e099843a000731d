#include "platform/Math.h"

#include <cmath>
#include <utility>

namespace ff {

namespace {
constexpr float kShortestVector = 0.00001f;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    const Quat goal = glm::dot(from, to) < 0 ? -to : to;
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + goal * t);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortestVector ? v / length : Vec3{};
}

Quat Euler(float pitch, float yaw, float roll) {
    // Yaw, then pitch, then roll. A turn of nothing is no rotation, and a product with none is the other factor, so
    // only the angles that turn are made: figures' limbs swing about one axis and are posed in every frame.
    Quat rotation = kNoRotation;
    bool isTurned = false;
    const auto then = [&](float degrees, Vec3 axis) {
        if (degrees == 0)
            return;
        const Quat turn = glm::angleAxis(glm::radians(degrees), axis);
        rotation = std::exchange(isTurned, true) ? rotation * turn : turn;
    };
    then(yaw, kUp);
    then(pitch, kRight);
    then(roll, kForward);
    return rotation;
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float pitch = std::asin(Clamp(-forward.y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(forward.y) > 0.999999f)
        return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{})
        return kNoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{})
        right = Normalized(glm::cross(std::abs(forward.y) > 0.5f ? kForward : kUp, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace ff
