// The guide's picture: the dimming, the gate for taps, herself with her speech bubble, and the hand.
#pragma once

#include "scene/kit/Widgets.h"

namespace ff {
class TutorialGuide;
}

namespace ff::scene {

class Stage;

struct GuideParts {
    TutorialGuide& guide;
    /// On the bubble's upper edge, and hidden until a step shows it.
    Bar bar;
};

GuideParts AddGuide(Stage& stage);

} // namespace ff::scene
