/*
 * Shapes progress with easing curves, and interpolates between key frames with them.
 */
#include "platform/animation/Easing.h"

#include <cmath>

#include "platform/Math.h"

namespace ff {

float Ease(EEase ease, float progress) {
    constexpr float kOvershoot = 1.7f; // About a tenth past the goal.
    const float t = Clamp01(progress);
    const float rest = 1 - t;
    switch (ease) {
    case EEase::Linear: break;
    case EEase::InQuad: return t * t;
    case EEase::OutQuad: return 1 - rest * rest;
    case EEase::InOutSine: return (1 - std::cos(kPi * t)) / 2;
    case EEase::OutCubic: return 1 - rest * rest * rest;
    case EEase::OutQuint: return 1 - rest * rest * rest * rest * rest;
    // Halfway this gives 0.25 * (0.5 - 0.85), about -0.09: the curve dips below 0 before it rises.
    // `OutBack` mirrors it and passes 1.
    case EEase::InBack: return t * t * (t - kOvershoot * rest);
    case EEase::OutBack: return 1 - rest * rest * (rest - kOvershoot * t);
    }
    return t;
}

float Keyed(float time, std::initializer_list<Key> keys) {
    const Key* before = nullptr;
    for (const Key& key : keys) {
        // Strict, so at a key's own time the search moves on to the next. The division below
        // therefore never meets a zero gap, and of two keys at one time the later wins.
        if (time < key.time) {
            if (!before)
                return key.value;
            const float progress = (time - before->time) / (key.time - before->time);
            return before->value + (key.value - before->value) * Ease(key.ease, progress);
        }
        before = &key;
    }
    return before ? before->value : 0;
}

} // namespace ff
