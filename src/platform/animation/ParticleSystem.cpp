/*
 * Emits particles and works out their state when a frame is about to be drawn. `Play` only notes
 * the start and marks a burst as due; `OnBeforeDraw` then creates the seeds that are due, drops
 * the expired ones and rebuilds `m_Drawn` from the rest. A seed keeps the random choices made at
 * birth, so what is drawn follows from its age and the object's current transform.
 */
#include "platform/animation/ParticleSystem.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace ff {

namespace {
// Shares of a particle's life.
constexpr float kGrowing = 0.12f;
constexpr float kFading = 0.35f;

// Seeds each system's own stream, so systems created in the same order repeat the same choices.
std::uint64_t g_SystemCount = 0;
} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : m_Settings(std::move(settings)), m_Random(++g_SystemCount) {}

void ParticleSystem::OnActivated() {
    ListedComponent::OnActivated();
    m_IsOnCanvas = false;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        m_IsOnCanvas |= object->Get<Canvas>() != nullptr;
    m_Seeds.clear();
    m_IsEmitting = m_IsBurstDue = false;
    if (m_Settings.playsWhenShown)
        Play();
}

void ParticleSystem::Play() {
    m_StartedAt = Time::Now();
    m_LastOrigin = Object().Position();
    m_Emitted = 0;
    m_IsEmitting = m_IsBurstDue = true;
}

void ParticleSystem::Emit(double time, Vec3 origin) {
    const auto within = [this](Vec2 range) { return m_Random.Range(range.x, range.y); };
    const auto either = [this](float reach) { return m_Random.Range(-reach, reach); };
    const ParticleSettings& s = m_Settings;

    const float depth = m_IsOnCanvas ? 0 : either(1);
    const float angle = either(kPi);
    // An even depth and an even angle spread directions evenly over a sphere. On a canvas the
    // depth of 0 keeps them in its plane.
    const Vec3 direction{Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - depth * depth), depth};
    const Vec3 offset{either(s.spread.x), either(s.spread.y), either(s.spread.z)};
    const Particle start{offset, within(s.size), either(s.spin > 0 ? 180 : 0),
                         s.colors[m_Random.Range(0, s.colors.Count())]};
    m_Seeds.push_back({time, within(s.lifetime), direction * within(s.speed) + s.drift, either(s.spin), origin, start});
}

// The flight has a closed form, so it doesn't matter how many frames went undrawn.
Particle ParticleSystem::Evolve(const Seed& seed, float age) const {
    const float drag = m_Settings.drag;
    // Drag limits the distance to `1 / drag` times the velocity: a drag of 2 gives 0.43 after one
    // second and approaches 0.5.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec3 travel = seed.start.position + seed.velocity * coasted + m_Settings.gravity * (age * age / 2);
    const float life = age / seed.lifetime;
    const Mat4& toWorld = Object().ToWorld();
    // The 0 leaves out the matrix's translation: particles don't follow the object when it moves,
    // but their travel turns and scales with it.
    return {seed.origin + Vec3(toWorld * Vec4(travel, 0)),
            seed.start.size * Length(Vec3(toWorld[1])) * Clamp01(life / kGrowing), seed.start.angle + seed.spin * age,
            seed.start.color.WithAlpha(seed.start.color.a * Clamp01((1 - life) / kFading))};
}

void ParticleSystem::OnBeforeDraw() {
    const double now = Time::Now();
    const Vec3 origin = Object().Position();
    if (std::exchange(m_IsBurstDue, false))
        for (int i = 0; i < m_Settings.burst; ++i)
            Emit(m_StartedAt, origin);

    if (m_IsEmitting && m_Settings.rate > 0) {
        const double age = now - m_StartedAt;
        const double due =
            std::floor((m_Settings.loops ? age : std::min<double>(age, m_Settings.duration)) * m_Settings.rate);
        // Those that would have died by now are skipped.
        const double first = std::max(m_Emitted, std::floor((age - m_Settings.lifetime.y) * m_Settings.rate));
        // For a looping system at 10 a second, with lives of 2 seconds at most and an age of 60, a
        // long undrawn gap costs only numbers 580 to 599.
        for (m_Emitted = first; m_Emitted < due; ++m_Emitted) {
            // Spreads them along the path since the last draw: four due at once sit at 0.25, 0.5,
            // 0.75 and 1.
            const auto along = static_cast<float>((m_Emitted + 1 - first) / (due - first));
            Emit(m_StartedAt + m_Emitted / m_Settings.rate, Lerp(m_LastOrigin, origin, along));
        }
    }
    m_LastOrigin = origin;

    std::erase_if(m_Seeds, [now](const Seed& seed) { return now - seed.bornAt >= seed.lifetime; });
    m_Drawn.clear();
    for (const Seed& seed : m_Seeds)
        m_Drawn.push_back(Evolve(seed, static_cast<float>(now - seed.bornAt)));
}

} // namespace ff
