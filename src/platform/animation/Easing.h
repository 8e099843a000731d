// Easing curves and key frames.
#pragma once

#include <initializer_list>

namespace ff {

enum class EEase { Linear, InQuad, OutQuad, InOutSine, OutCubic, OutQuint, InBack, OutBack };

/// Maps progress, limited to [0, 1], to eased progress. The `Back` curves overshoot.
float Ease(EEase ease, float progress);

struct Key {
    float time;
    float value;
    /// How the value is reached from the key before.
    EEase ease = EEase::InOutSine;
};

/// The value of a curve through keys in rising time, level before the first and after the last.
///     Keyed(time, {{0, 0.6f}, {0.2f, 1.1f}, {0.3f, 1}})
float Keyed(float time, std::initializer_list<Key> keys);

} // namespace ff
