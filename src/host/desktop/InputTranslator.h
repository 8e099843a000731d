// Feeds the desktop's mouse, touch screen and keyboard to the engine as a phone's.
#pragma once

#include "host/input/Fingers.h"

union SDL_Event;

namespace ff::host {

class InputTranslator {
public:
    explicit InputTranslator(Fingers& fingers) : m_Fingers(fingers) {}

    /// `windowSize` is in the units of mouse events. Events that are not input are ignored.
    void Translate(const SDL_Event& event, Vec2 windowSize);

private:
    Fingers& m_Fingers;
};

} // namespace ff::host
