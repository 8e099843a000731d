// Feeds the desktop's mouse, touch screen and keyboard to the engine as a phone's.
#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace ff::host {

class InputTranslator {
public:
    /// `windowSize` is in the units of mouse events. Events that are not input are ignored.
    void Translate(const SDL_Event& event, Vec2 windowSize);
    /// For when the window goes away under a finger, whose release would never be reported.
    void LiftAllFingers();

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    // `share` runs from (0, 0) at the window's top left to (1, 1).
    void Press(std::int64_t source, Vec2 share, float pressure);
    void Move(std::int64_t source, Vec2 share, float pressure);
    void Lift(std::int64_t source);

    std::map<std::int64_t, Finger> m_Fingers;
};

} // namespace ff::host
