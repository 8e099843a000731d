// Feeds the desktop's mouse, touch screen and keyboard to the engine as a phone's.
#pragma once

#include "host/input/Fingers.h"

union SDL_Event;

namespace ff::host {

class InputTranslator {
public:
    /// `windowSize` is in the units of mouse events. Events that are not input are ignored.
    void Translate(const SDL_Event& event, Vec2 windowSize);
    /// For when the window goes away under a finger, whose release would never be reported.
    void LiftAllFingers();

private:
    Fingers m_Fingers;
};

} // namespace ff::host
