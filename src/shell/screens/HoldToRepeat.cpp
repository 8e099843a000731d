/*
 * Counts the time of a hold in each frame and fires whenever the current interval is over, while
 * the click at the end fires only if no repeat has. Pressing starts the hold; leaving the button,
 * Cancel or a button no longer held ends it.
 */
#include "shell/screens/HoldToRepeat.h"

#include "platform/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"

namespace ff {

namespace {

struct Pace {
    float fromSecondsHeld;
    float interval;
};

constexpr float kFirstFrameInterval = 0.2f;
constexpr float kSlowestInterval = 0.35f;
// Longest hold first, as the first match wins: after 3 seconds the 4 is passed over and the 2
// gives 0.23.
constexpr Pace kFasterPaces[] = {{4, 0.11f}, {2, 0.23f}};

} // namespace

float HoldToRepeat::RepeatInterval(float heldSeconds, bool speedsUp) {
    for (const Pace& pace : kFasterPaces)
        if (speedsUp && heldSeconds >= pace.fromSecondsHeld)
            return pace.interval;
    return kSlowestInterval;
}

void HoldToRepeat::OnCreated() {
    m_Button = Object().Get<Button>();
    m_Button->m_OnDown.Add(*this, &HoldToRepeat::OnButtonDown);
    m_Button->m_OnExit.Add(*this, &HoldToRepeat::OnButtonAreaExit);
    // The click rather than the release, so that a flick which starts on the button buys nothing.
    m_Button->m_OnClick.Add(*this, &HoldToRepeat::OnButtonUp);
}

void HoldToRepeat::OnButtonDown() {
    m_IsButtonDown = true;
    m_HasRepeated = false;
    m_ButtonDownTimer = m_ButtonDownRunFunctionTimer = 0;
    // Counts for the first tick only, as ManualTick then sets the interval anew. With short frames
    // the first repeat therefore comes at 0.35 seconds.
    m_ButtonDownRunFunctionTime = kFirstFrameInterval;
}

void HoldToRepeat::OnButtonUp() {
    const bool wasTap = m_IsButtonDown && !m_HasRepeated;
    Cancel();
    if (wasTap)
        m_OnFire.Raise();
}

void HoldToRepeat::OnFrame() {
    ManualTick(Time::Delta());
}

void HoldToRepeat::ManualTick(float deltaTime) {
    if (!m_IsButtonDown)
        return;
    if (!m_Button->IsHeld()) {
        Cancel();
        return;
    }
    m_ButtonDownTimer += deltaTime;
    m_ButtonDownRunFunctionTimer += deltaTime;
    if (m_ButtonDownRunFunctionTimer >= m_ButtonDownRunFunctionTime) {
        // The excess is dropped, so a long frame fires once.
        m_ButtonDownRunFunctionTimer = 0;
        m_HasRepeated = true;
        m_OnFire.Raise();
    }
    m_ButtonDownRunFunctionTime = RepeatInterval(m_ButtonDownTimer, m_SpeedsUp);
}

} // namespace ff
