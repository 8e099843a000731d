// The icons of one currency: they burst out of a point, drift to a halt, and then home in on the currency bar.
// Positions are screen pixels.
#pragma once

#include "core/enums/AppEnums.h"
#include "platform/List.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace ff {

class Image;

class CurrencyParticleSpawner : public Component {
public:
    /// Starts over with that many icons, or with all there are.
    void StartBurst(int burstCount);
    void AddRandomVelocity(int index, Vec2 randomVelocityRangeX, Vec2 randomVelocityRangeY);
    void StartGoToTarget();
    void OverrideStartEndPos(SceneObject& startPos, SceneObject& endPos, float scale);

    ECurrencyType m_CurrencyType = ECurrencyType::Gold;
    Sprite m_IconSprite;
    /// Its children, each with an `Image`, are the icons.
    Handle<SceneObject> m_TrophyGrp;
    Handle<SceneObject> m_SpawnStartPos;
    Handle<SceneObject> m_TargetPosObject;

    // ---- The burst

    /// (min, max) in pixels a second, on a screen 1920 pixels high.
    Vec2 m_RandomBurstVelocityRangeX{};
    Vec2 m_RandomBurstVelocityRangeY{};
    /// Seconds from the burst to the start of the flight.
    float m_WaitTimeAfterBurst = 1.5f;
    /// How fast an icon's speed follows its drift, a share a second, while the drift loses the share
    /// `m_BurstDecelerationRate` in each frame.
    float m_BurstVelocityLerpSpeed = 10;
    float m_BurstDecelerationRate = 0.1f;

    // ---- The flight

    /// How fast what is left of the burst's speed dies away, a share a second.
    float m_BurstFallOffSpeed = 1;
    /// The homing rate, a share of the way a second, and the factor by which its ramp steepens in each frame.
    float m_GoToFinalPosTargetLerpSpeed = 2;
    float m_GoToFinalPosAcceleration = 5;
    /// Icon i homes (1 + `m_Variant` x i) times as fast, so that they arrive in a string.
    float m_Variant = 1;
    /// Pixels from the target at which an icon has arrived.
    float m_HideDistance = 10;

private:
    enum class EPhase { Idle, Bursting, GoingToTarget };

    struct Icon {
        Handle<Image> image;
        Vec2 position{};
        Vec2 drift{};
        Vec2 velocity{};

        void MoveTo(Vec2 point);
    };

    void OnCreated() override;
    void OnFrame() override;
    void Drift();
    void Fly();

    List<Icon> m_IconList;
    /// Icons in this burst.
    int m_BurstCount = 0;
    EPhase m_Phase = EPhase::Idle;
    /// Seconds into the phase.
    float m_Timer = 0;
    Vec2 m_TargetFinalPos{};
    /// The homing rate now, a share of the way a second, and how fast it climbs to its aim, a share a second.
    float m_CurrentVelocityLerpSpeed = 0;
    float m_GoToFinalPosVelocity = 0;
};

} // namespace ff
