/*
 * Moves a fixed set of icons through a small state machine, one step a frame. StartBurst places
 * and shows the icons, OnFrame lets them drift until the wait is over, and StartGoToTarget then
 * hands them to Fly, which hides each icon on arrival and reports it to the manager. OnCreated has
 * to fill m_IconList first, since a burst can only use icons listed there. m_Timer is shared by
 * both moving phases and goes back to zero as each begins.
 */
#include "shopfloor/particles/CurrencyParticleSpawner.h"

#include "core/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

namespace {

// Seconds. This limit alone ends the flight phase, even when all the icons have arrived sooner.
constexpr float kLongestFlight = 10;
constexpr float kFirstRamp = 0.01f;
constexpr float kSteepestRamp = 100;

} // namespace

void CurrencyParticleSpawner::Icon::MoveTo(Vec2 point) {
    position = point;
    image->Object().SetPosition({point, 0});
}

void CurrencyParticleSpawner::OnCreated() {
    for (SceneObject* child : m_TrophyGrp->Children()) {
        const Handle<Image> image = child->Get<Image>();
        image->m_Sprite = m_IconSprite;
        image->SetEnabled(false);
        m_IconList.push_back({image});
    }
}

void CurrencyParticleSpawner::StartBurst(int burstCount) {
    SoundManager::PlayAudio("SFX_CoinSpawn", 1, 1);
    m_Phase = EPhase::Bursting;
    m_Timer = 0;
    m_BurstCount = std::min(burstCount, m_IconList.Count());
    // Runs over the whole list, not just this burst, so that icons left showing by an earlier,
    // larger burst are hidden.
    for (int i = 0; i < m_IconList.Count(); ++i)
        m_IconList[i].image->SetEnabled(i < m_BurstCount);
    for (int i = 0; i < m_BurstCount; ++i) {
        m_IconList[i].MoveTo(m_SpawnStartPos->Position());
        AddRandomVelocity(i, m_RandomBurstVelocityRangeX, m_RandomBurstVelocityRangeY);
    }
}

void CurrencyParticleSpawner::AddRandomVelocity(int index, Vec2 randomVelocityRangeX, Vec2 randomVelocityRangeY) {
    // With a reference height of 1920, a screen 960 pixels high gives a ratio of 2, so 300 pixels
    // a second becomes 150 and the burst spans the same share of the screen.
    const float screenRatio = Canvas::kReferenceSize.y / static_cast<float>(Display::Height());
    const float x = Random::Range(randomVelocityRangeX.x, randomVelocityRangeX.y);
    const float y = Random::Range(randomVelocityRangeY.x, randomVelocityRangeY.y);
    m_IconList[index].drift = m_IconList[index].velocity = Vec2(x, y) / screenRatio;
}

void CurrencyParticleSpawner::StartGoToTarget() {
    m_Phase = EPhase::GoingToTarget;
    m_Timer = 0;
    // Read once, as the flight begins: a target that moves later is not followed.
    m_TargetFinalPos = m_TargetPosObject->Position();
    // The ramp grows by multiplication, so it must not start at zero. With the default factor of 5
    // it runs 0.05, 0.25, 1.25, 6.25, 31.25 and then stays at the cap of 100.
    m_GoToFinalPosVelocity = kFirstRamp;
    m_CurrentVelocityLerpSpeed = 0;
}

void CurrencyParticleSpawner::OverrideStartEndPos(SceneObject& startPos, SceneObject& endPos, float scale) {
    m_SpawnStartPos = startPos;
    m_TargetPosObject = endPos;
    m_TargetFinalPos = endPos.Position();
    for (Icon& icon : m_IconList) {
        icon.MoveTo(startPos.Position());
        icon.image->Object().SetLocalScale(scale);
    }
}

void CurrencyParticleSpawner::OnFrame() {
    if (m_Phase == EPhase::Idle)
        return;
    m_Timer += Time::Delta();
    // Comes before the phase is tested below, so the first step of the flight happens in this same
    // frame.
    if (m_Phase == EPhase::Bursting && m_Timer > m_WaitTimeAfterBurst)
        StartGoToTarget();

    if (m_Phase == EPhase::Bursting)
        Drift();
    else if (m_Timer > kLongestFlight)
        m_Phase = EPhase::Idle;
    else
        Fly();
}

void CurrencyParticleSpawner::Drift() {
    const float dt = Time::Delta();
    for (int i = 0; i < m_BurstCount; ++i) {
        Icon& icon = m_IconList[i];
        icon.velocity = Lerp(icon.velocity, icon.drift, dt * m_BurstVelocityLerpSpeed);
        icon.MoveTo(icon.position + icon.velocity * dt);
        // Shrinks after the velocity has followed it, and by the frame rather than by the second:
        // at the default rate a drift of 100 becomes 90, then 81.
        icon.drift -= icon.drift * m_BurstDecelerationRate;
    }
}

void CurrencyParticleSpawner::Fly() {
    const float dt = Time::Delta();
    m_GoToFinalPosVelocity = Clamp(m_GoToFinalPosVelocity * m_GoToFinalPosAcceleration, -kSteepestRamp, kSteepestRamp);
    m_CurrentVelocityLerpSpeed =
        Lerp(m_CurrentVelocityLerpSpeed, m_GoToFinalPosTargetLerpSpeed, dt * m_GoToFinalPosVelocity);

    for (int i = 0; i < m_BurstCount; ++i) {
        Icon& icon = m_IconList[i];
        // An icon that has arrived is disabled, and skipping it here keeps it from being reported
        // twice in one burst.
        if (!icon.image->IsEnabled())
            continue;
        icon.velocity = Lerp(icon.velocity, Vec2{}, dt * m_BurstFallOffSpeed);
        // With a frame of 0.02 seconds, a rate of 2 and a variant of 1, icon 0 covers 0.04 of its
        // remaining way and icon 3 covers 0.16.
        const float homing = dt * m_CurrentVelocityLerpSpeed * (1 + m_Variant * static_cast<float>(i));
        icon.MoveTo(Lerp(icon.position, m_TargetFinalPos, homing) + icon.velocity * dt);
        if (Distance(icon.position, m_TargetFinalPos) < m_HideDistance) {
            icon.MoveTo(m_TargetFinalPos);
            icon.image->SetEnabled(false);
            CurrencyParticleSpawnerManager::ReachedDestination(m_CurrencyType);
        }
    }
}

} // namespace ff
