/*
 * Turns edge insets and sizes into anchors, a position and a size. The constructors for corners,
 * edges and the centre share Against, which treats each axis by itself; the bands start from Top
 * or Bottom and are then stretched sideways. Since the pivot is in the middle, positions include
 * half the size.
 */
#include "platform/scene/Place.h"

namespace ff {

namespace {

/// `side` is -1, 0 or 1 on each axis. Against an edge the offset is an inset, in the middle a plain offset.
Place Against(Vec2 side, Vec2 offset, Vec2 size) {
    // Maps -1, 0 and 1 to 0, 0.5 and 1, so side (1, -1) anchors at (1, 0), the bottom right.
    const Vec2 anchor = side * 0.5f + 0.5f;
    // An inset of 10 from the right with a width of 100 gives -(10 + 50) = -60, which leaves the
    // right edge 10 inside the parent.
    const Vec2 position = glm::mix(-side * (offset + size * 0.5f), offset, glm::equal(side, Vec2{}));
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

Place Widened(Place place, float margin) {
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    // The size adds to the anchors' span: a margin of 20 gives -40, so a parent 400 wide leaves
    // 360.
    place.size.x = -2 * margin;
    return place;
}

} // namespace

Place Place::Center(float x, float y, float width, float height) {
    return Against({0, 0}, {x, y}, {width, height});
}

Place Place::Top(float x, float top, float width, float height) {
    return Against({0, 1}, {x, top}, {width, height});
}

Place Place::Bottom(float x, float bottom, float width, float height) {
    return Against({0, -1}, {x, bottom}, {width, height});
}

Place Place::Left(float left, float y, float width, float height) {
    return Against({-1, 0}, {left, y}, {width, height});
}

Place Place::Right(float right, float y, float width, float height) {
    return Against({1, 0}, {right, y}, {width, height});
}

Place Place::TopLeft(float left, float top, float width, float height) {
    return Against({-1, 1}, {left, top}, {width, height});
}

Place Place::TopRight(float right, float top, float width, float height) {
    return Against({1, 1}, {right, top}, {width, height});
}

Place Place::BottomLeft(float left, float bottom, float width, float height) {
    return Against({-1, -1}, {left, bottom}, {width, height});
}

Place Place::BottomRight(float right, float bottom, float width, float height) {
    return Against({1, -1}, {right, bottom}, {width, height});
}

Place Place::Fill(float left, float top, float right, float bottom) {
    // Uneven insets shift the centre by half their difference. With left 10 and right 30 in a
    // width of 400, the size is -40 and the position -10, so the rectangle runs from 10 to 370.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .position = Vec2{left - right, bottom - top} * 0.5f,
            .size = {-left - right, -top - bottom}};
}

Place Place::TopBand(float top, float height, float margin) {
    // The width of 0 is a filler that Widened replaces.
    return Widened(Top(0, top, 0, height), margin);
}

Place Place::BottomBand(float bottom, float height, float margin) {
    return Widened(Bottom(0, bottom, 0, height), margin);
}

Place Place::WithPivot(Vec2 newPivot) const {
    Place moved = *this;
    // The position follows the pivot so that the rectangle stays put: at a width of 100, going
    // from 0.5 to 0 moves it by -50.
    moved.position += (newPivot - pivot) * size;
    moved.pivot = newPivot;
    return moved;
}

} // namespace ff
