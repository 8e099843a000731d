// Interface widgets that float over a character on the floor for a few seconds: what the purchase pop-ups and the
// emote bubbles have in common.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class GameCameraMovement;

class FloatingPopup : public Component {
public:
    /// While false, the widget outstays its display time.
    bool m_CanHide = true;
    /// Zoomed out, the widget shrinks with the floor, but not below this scale.
    float m_SmallestScale = 0.5f;
};

class FloatingPopups {
public:
    Handle<GameCameraMovement> m_Camera;
    /// Its children are the pool.
    Handle<SceneObject> m_UIListGrp;
    /// Seconds that a widget stays.
    float m_DelayHideTime = 3;
    /// World units above the caller.
    float m_OffsetY = 0;

protected:
    /// Shows a widget over the caller, as if it had been up for `startTime` seconds.
    void Follow(FloatingPopup& widget, SceneObject& caller, Vec3 offsetPos, float startTime = 0);
    /// Moves the widgets with their callers, and hides those whose time is up.
    void AdvancePopups();

private:
    struct Shown {
        Handle<FloatingPopup> widget;
        Handle<SceneObject> caller;
        Vec3 offset;
        float seconds;
    };

    void PlaceOverCaller(const Shown& shown) const;

    List<Shown> m_ActivatedUIList;
};

} // namespace ff
