// Makes the `Button` on the same object fire once for a tap, and again and again while it is held.
//
//     row.m_Hold = button.Object().Add<HoldToRepeat>();
//     row.m_Hold->m_OnFire.Add(row, &UpgradeUI::OnPressUpgrade); // instead of the button's m_OnClick
#pragma once

#include "platform/Signal.h"
#include "platform/scene/Component.h"

namespace ff {

class Button;

class HoldToRepeat : public Component {
public:
    /// Seconds between two repeats, after the button has been held so long.
    static float RepeatInterval(float heldSeconds, bool speedsUp);

    /// Ends the hold without firing: for an attempt that failed.
    void Cancel() { m_IsButtonDown = false; }
    /// Lets so many seconds of the hold pass. Every frame does this by itself.
    void ManualTick(float deltaTime);

    Signal<> m_OnFire;
    bool m_SpeedsUp = true;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnButtonDown();
    void OnButtonUp();
    void OnButtonAreaExit() { Cancel(); }

    Handle<Button> m_Button;
    bool m_IsButtonDown = false;
    bool m_HasRepeated = false;
    /// Seconds held, since the last repeat, and between two repeats now.
    float m_ButtonDownTimer = 0;
    float m_ButtonDownRunFunctionTimer = 0;
    float m_ButtonDownRunFunctionTime = 0;
};

} // namespace ff
