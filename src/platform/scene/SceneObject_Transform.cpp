// Positions and rectangles. World values are cached, and recomputed when they are read after a move.
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/scene/SceneObject.h"

namespace ff {

// Recomputing an object first refreshes its ancestors, so nothing below a stale object can be
// fresh. That is what lets the walk stop early.
void SceneObject::MarkMoved() {
    // Below a stale object everything is stale already.
    if (std::exchange(m_IsStale, true))
        return;
    for (SceneObject* child : m_Children)
        child->MarkMoved();
}

const Mat4& SceneObject::ToWorld() const {
    if (m_IsStale) {
        Mat4 local = glm::mat4_cast(m_Rotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= m_Scale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        m_ToWorld = m_Parent ? m_Parent->ToWorld() * local : local;
        // With anchors at 0 and 1 under a parent 100 wide, a size of -20 gives 80. It is cached
        // with the matrix because both go stale when a parent changes.
        m_Size = m_Place.size + (m_Place.anchorMax - m_Place.anchorMin) * (m_Parent ? m_Parent->Size() : Vec2{});
        m_IsStale = false;
    }
    return m_ToWorld;
}

Vec2 SceneObject::AnchorPoint() const {
    if (!m_HasRect || !m_Parent)
        return {};
    const Rect parent = m_Parent->LocalRect();
    // For a parent from -50 to 50, anchors 0.5 and 1 and a pivot of 0.5, the mix is 0.75 and the
    // point -50 + 75 = 25.
    return parent.min + parent.Size() * glm::mix(m_Place.anchorMin, m_Place.anchorMax, m_Place.pivot);
}

Vec3 SceneObject::LocalPosition() const {
    return {AnchorPoint() + m_Place.position, m_Depth};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Stored relative to the anchor point, so that LocalPosition gives the same value back.
    m_Place.position = Vec2(position) - AnchorPoint();
    m_Depth = position.z;
    MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    m_Rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_Scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    // The parts are summed below because a single infinite or NaN part makes the sum non-finite,
    // and the move is then dropped.
    const Vec3 local = m_Parent ? TransformPoint(glm::affineInverse(m_Parent->ToWorld()), position) : position;
    // Under a parent scaled to nothing, every local position is the same place.
    if (std::isfinite(local.x + local.y + local.z))
        SetLocalPosition(local);
}

Quat SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

// The world rotation is parent times local, so the parent's is undone from the left. The conjugate
// is the inverse only for unit rotations.
void SceneObject::SetRotation(const Quat& rotation) {
    // Normalising also turns a rotation of all zeros into none.
    SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{})
        SetRotation(LookRotation(direction, up));
}

void SceneObject::SetPlace(const Place& place) {
    m_Place = place;
    m_HasRect = true;
    MarkMoved();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(m_Place.position, position) != position)
        MarkMoved();
}

Vec2 SceneObject::Size() const {
    // Called for its side effect: it brings m_Size up to date.
    ToWorld();
    return m_Size;
}

void SceneObject::SetSize(Vec2 size) {
    Place place = m_Place;
    // Only the difference is added, as part of the size may come from the parent. At -20 plus a
    // stretch of 100, the size is 80; setting 50 stores -50, and -50 + 100 = 50.
    place.size += size - Size();
    SetPlace(place);
}

Vec2 SceneObject::UpperRightOffset() const {
    return m_Place.position + m_Place.size * (1.0f - m_Place.pivot);
}

void SceneObject::SetUpperRightOffset(Vec2 offset) {
    // With size 100, pivot 0.5 and position 0, the corners are at -50 and 50. An offset of 70 is a
    // growth of 20: size 120 and position 10 put them at -50 and 70.
    const Vec2 growth = offset - UpperRightOffset();
    Place place = m_Place;
    place.size += growth;
    place.position += growth * place.pivot;
    SetPlace(place);
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-size * m_Place.pivot, size * (1.0f - m_Place.pivot)};
}

Rect SceneObject::WorldRect() const {
    const Rect local = LocalRect();
    const Mat4& toWorld = ToWorld();
    const Vec2 center = TransformPoint(toWorld, {local.Center(), 0});
    // Absolute values make this hold under any rotation: a 40 by 20 rectangle turned by 90 degrees
    // has a half size of 10 by 20.
    const Vec2 half =
        (glm::abs(Vec2(toWorld[0]) * local.Size().x) + glm::abs(Vec2(toWorld[1]) * local.Size().y)) * 0.5f;
    return {center - half, center + half};
}

} // namespace ff
