/*
 * Turns the animator's parameters into joint rotations. Each frame WantedPose picks a pose for the
 * current state, Blend moves the kept pose part of the way towards it, and Apply writes the result
 * to the joints. Since the kept pose is carried from frame to frame, a change of state needs no
 * transition of its own.
 */
#include "scene/customers/FigurePoser.h"

#include <cmath>

#include "platform/Numeric.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Easing.h"

namespace ff::scene {

namespace {

/// Faces are tipped up towards the camera.
constexpr float kChinUp = -14;
// A whole round for both players, which gives each 1.6 seconds to act.
constexpr float kSecondsPerTurn = 3.2f;

FigurePose Walking(float seconds) {
    constexpr float kStridesPerSecond = 1.7f;
    // Arms and legs of the same side swing against each other. The lift uses the absolute value,
    // so the body rises twice in a full swing, once per step.
    const float swing = std::sin(2 * kPi * kStridesPerSecond * seconds);
    return {.lift = 0.005f * std::abs(swing),
            .sway = 4 * swing,
            .headNod = kChinUp,
            .leftArm = 48 * swing,
            .rightArm = -48 * swing,
            .leftLeg = -46 * swing,
            .rightLeg = 46 * swing};
}

/// Looks along the shelf, and now and then reaches for something.
FigurePose Browsing(float seconds) {
    // Above 0 only while the sine exceeds about 0.53, and 1 from about 0.87, so the arm rests for
    // roughly two thirds of the time.
    const float reach = Clamp01(3 * std::sin(1.3f * seconds) - 1.6f);
    return {.headNod = kChinUp + 5 * std::sin(2.1f * seconds),
            .headTurn = 24 * std::sin(1.5f * seconds),
            .leftArm = 4,
            .rightArm = 4 + 95 * reach};
}

/// On a stool, with the cards held up and the feet dangling.
FigurePose Sitting(float seconds) {
    const float dangle = 9 * std::sin(3 * seconds);
    return {.lift = 0.013f,
            .headNod = kChinUp / 2,
            .leftArm = 62,
            .rightArm = 88,
            .leftLeg = 66 + dangle,
            .rightLeg = 66 - dangle};
}

/// `moment` runs from 0 to 1 over one round, of which the first half is this player's.
FigurePose Playing(float seconds, int gesture, float moment) {
    FigurePose pose = Sitting(seconds);
    const float act = Keyed(moment, {{0, 0}, {0.12f, 1}, {0.35f, 1}, {0.5f, 0}});
    switch (gesture) {
    case 0: // Slaps a card down.
        // Added to the seated 62 degrees: the arm rises to 157, drops to 72 within 0.08 of a
        // round, about a quarter of a second, and then settles.
        pose.leftArm += Keyed(moment, {{0, 0}, {0.2f, 95}, {0.28f, 10, EEase::InQuad}, {0.5f, 0}});
        pose.headNod += 12 * act;
        break;
    case 1: // Broods over the hand.
        pose.leftArm += 65 * act;
        pose.rightArm += 18 * act;
        pose.headTurn = 20 * act * std::sin(5 * seconds);
        break;
    default: // Cheers.
        pose.leftArm += 105 * act;
        pose.lift += 0.007f * act * std::abs(std::sin(11 * seconds));
        pose.headNod -= 12 * act;
        break;
    }
    return pose;
}

FigurePose Blend(FigurePose pose, const FigurePose& wanted, float share) {
    // A new field of FigurePose has to be listed here too, or it would never leave its starting
    // value.
    for (const auto part : {&FigurePose::lift, &FigurePose::sway, &FigurePose::headNod, &FigurePose::headTurn,
                            &FigurePose::leftArm, &FigurePose::rightArm, &FigurePose::leftLeg, &FigurePose::rightLeg})
        pose.*part = Lerp(pose.*part, wanted.*part, share);
    return pose;
}

} // namespace

FigurePoser::FigurePoser(Figure figure, int variation)
    : m_Figure(std::move(figure)), m_TimeOffset(0.731f * static_cast<float>(variation)) {}

void FigurePoser::operator()(const Animator& animator, float seconds, float elapsed) {
    constexpr float kPoseRate = 24;
    constexpr float kTurnRate = 10;
    // At 60 frames a second the share is 24 / 60, so 0.4 of the remaining difference is closed in
    // a frame.
    m_Pose = Blend(m_Pose, WantedPose(animator, seconds), kPoseRate * elapsed);
    m_Facing = Lerp(m_Facing, m_Figure.body->Parent()->Rotation(), kTurnRate * elapsed);
    Apply();
}

FigurePose FigurePoser::WantedPose(const Animator& animator, float seconds) {
    const float ownSeconds = seconds + m_TimeOffset;
    // Sitting outranks walking, and the playing flags count only on a seat.
    if (!animator.GetBool("IsSitting"))
        return animator.GetBool("IsWalking") ? Walking(ownSeconds) : Browsing(ownSeconds);
    const bool playsSecond = animator.GetBool("IsPlaying2");
    if (!playsSecond && !animator.GetBool("IsPlaying"))
        return Sitting(ownSeconds);

    // Both players go by the shared clock, half a round apart, so that they take turns.
    const float rounds = seconds / kSecondsPerTurn + (playsSecond ? 0.5f : 0);
    // The gesture is read only when the turn's number changes. At 4 seconds the first player is at
    // 1.25 rounds and acting, the second at 1.75 and waiting. Starting m_Turn at -1 makes the very
    // first turn read it as well.
    if (const int turn = FloorToInt(rounds); std::exchange(m_Turn, turn) != turn)
        m_Gesture = animator.GetInt("PlayingIndex");
    return Playing(ownSeconds, m_Gesture, rounds - std::floor(rounds));
}

void FigurePoser::Apply() const {
    constexpr float kArmSplay = 9;
    m_Figure.body->SetLocalPosition({0, m_Pose.lift, 0});
    // Set in the world, so that the walker's sudden turn is not passed on to the body. The sway
    // comes second in the product and thus tilts about the body's own axis.
    m_Figure.body->SetRotation(m_Facing * Euler(0, 0, m_Pose.sway));
    // The opposite roll cancels the body's sway and keeps the head level.
    m_Figure.head->SetLocalRotation(Euler(m_Pose.headNod, m_Pose.headTurn, -m_Pose.sway));
    m_Figure.leftArm->SetLocalRotation(Euler(-m_Pose.leftArm, 0, -kArmSplay));
    m_Figure.rightArm->SetLocalRotation(Euler(-m_Pose.rightArm, 0, kArmSplay));
    m_Figure.leftLeg->SetLocalRotation(Euler(-m_Pose.leftLeg, 0, 0));
    m_Figure.rightLeg->SetLocalRotation(Euler(-m_Pose.rightLeg, 0, 0));
}

} // namespace ff::scene
