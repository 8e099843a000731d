// Makes its object's rectangle, or its `Collider`, answer the pointer. Only the topmost one under the finger does.
#pragma once

#include "platform/Signal.h"
#include "platform/scene/Component.h"

namespace ff {

class Button : public ListedComponent<Button> {
public:
    /// On release over the button, and never after a drag.
    Signal<> m_OnClick;
    Signal<> m_OnDown;
    /// When the press that began here ends, wherever the finger is. It comes before the click.
    Signal<> m_OnUp;
    /// When the finger of that press leaves the button, or the ray casters are switched off under it.
    Signal<> m_OnExit;
    /// In each frame in which the finger of that press moves.
    Signal<> m_OnDrag;

    /// When false the button does nothing, but still covers what lies beneath.
    bool m_IsInteractable = true;

    /// The finger is down on it and has not left.
    bool IsHeld() const;
};

} // namespace ff
