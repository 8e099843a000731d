// Touches and typed text.
#pragma once

#include "core/events/CEventManager.h"
#include "platform/Math.h"

#include <string>
#include <utility>

namespace ff {

/// A press began.
struct CEventPlayer_TouchScreen : CEvent {};

/// The press ended. The vector is the drag since the press, in fractions of the screen's width and height.
struct CEventPlayer_TouchReleased : CEvent {
    explicit CEventPlayer_TouchReleased(Vec3 releaseVector) : m_ReleaseVector(releaseVector) {}

    Vec3 m_ReleaseVector;
};

/// Typing has ended. The text is empty when it was cancelled.
struct CEventPlayer_WaitForKeyboardInput : CEvent {
    explicit CEventPlayer_WaitForKeyboardInput(std::string text) : m_Text(std::move(text)) {}

    std::string m_Text;
};

} // namespace ff
