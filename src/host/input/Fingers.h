// Hands the engine a host's fingers and mouse as a phone's fingers: numbered from 0, the lowest free number first.
#pragma once

#include "platform/Math.h"

#include <cstdint>
#include <limits>
#include <map>

namespace ff::host {

class Fingers {
public:
    /// A source that the host can tell from every finger.
    static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

    // `share` runs from (0, 0) at the top left of what is shown to (1, 1). A source is the host's own number.
    void Press(std::int64_t source, Vec2 share, float pressure = 1);
    void Move(std::int64_t source, Vec2 share, float pressure = 1);
    void Lift(std::int64_t source);
    /// For when the window goes away under a finger, whose release would never be reported.
    void LiftAll();

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    std::map<std::int64_t, Finger> m_Fingers;
};

} // namespace ff::host
