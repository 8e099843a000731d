// Behaviours that move or turn their object by themselves.
#pragma once

#include "platform/Math.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace ff {

/// Keeps the height that its object had when it was created, or last hidden.
class ForcePositionStay : public Component {
    void OnCreated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    Vec3 m_Pos{};
};

/// A spin about the vertical axis that dies down, after which the object eases back to how it stood.
class RotateAutoLerpBack : public Component {
public:
    /// Small amounts are ignored.
    void RotateHorizontally(float amount);
    void SetBlendToOriginal(bool blendingBack) { m_BlendingBack = blendingBack; }
    void ResetRotation();

    float m_SpeedMultiplier = 0.3f;

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;

    /// Degrees a second.
    float m_TotalRotateForce = 0;
    float m_Timer = 0;
    bool m_BlendingBack = false;
    Quat m_OriginalRotation = kNoRotation;
};

class RotateConstant : public Component {
public:
    /// Degrees about the vertical axis in each fixed step.
    float m_SpeedMultiplier = 1;

private:
    void OnFixedStep() override;
};

/// Glides to its parent's origin.
class TransformLerpToZero : public Component {
    void OnFrame() override;
};

/// Moves an object's local y between two values while it is itself shown: a bobbing arrow, say.
class TweenUIAnim : public Component {
public:
    Handle<SceneObject> m_Object;
    bool m_PlayOnStart = false;
    /// Takes the values below afresh at the next activation.
    bool m_DebugUpdateSetting = false;
    float m_Duration = 0.5f;
    float m_ToPosY = 5;
    float m_FromPosY = 0;
    EEase m_EaseType = EEase::OutQuint;
    int m_LoopCount = TweenSettings::kEndless;
    ELoopType m_LoopType = ELoopType::Yoyo;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Handle<Tween> m_Tween;
};

} // namespace ff
