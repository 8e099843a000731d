// Poses a figure from its animator's parameters whenever a frame is drawn. It eases from one pose into the next, and
// turns the body smoothly where the walker itself turns at once.
#pragma once

#include "scene/customers/Figure.h"

namespace ff {
class Animator;
}

namespace ff::scene {

/// Angles in degrees. A limb's is how far it swings forward.
struct FigurePose {
    float lift = 0;
    float sway = 0;
    float headNod = 0;
    float headTurn = 0;
    float leftArm = 0;
    float rightArm = 0;
    float leftLeg = 0;
    float rightLeg = 0;
};

class FigurePoser {
public:
    FigurePoser(Figure figure, int variation);

    void operator()(const Animator& animator, float seconds, float elapsed);

private:
    FigurePose WantedPose(const Animator& animator, float seconds);
    void Apply() const;

    Figure m_Figure;
    float m_TimeOffset;
    FigurePose m_Pose;
    /// In the world.
    Quat m_Facing = kNoRotation;
    /// The gesture that is acted out in this turn of a card game. The animator's choice may change in mid-gesture.
    int m_Turn = -1;
    int m_Gesture = 0;
};

} // namespace ff::scene
