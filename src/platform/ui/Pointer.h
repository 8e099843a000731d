// Finds what is under the finger, and turns presses into button events.
#pragma once

#include "platform/Math.h"

namespace ff {

class Button;
struct CameraLens;
class SceneObject;

class Pointer {
public:
    /// A finger that moves further than this many pixels along an axis is dragging.
    static constexpr float kDragThreshold = 20;

    /// The topmost button or blocking image at a pixel, else the nearest collider, else none.
    static SceneObject* ObjectAt(Vec2 pixel);
    /// The button that a press at a pixel would reach.
    static Button* ButtonAt(Vec2 pixel);
    /// The pixels that an object covers: a rectangle on either kind of canvas, or a collider.
    static Rect ScreenBounds(const SceneObject& object);
    /// The same, seen through `lens`, the main camera's as it is now: for many objects in one drawing.
    static Rect ScreenBounds(const SceneObject& object, const CameraLens& lens);
    static const Button* HeldButton();

private:
    friend class Engine;
    static void Dispatch();
};

} // namespace ff
