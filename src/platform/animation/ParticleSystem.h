// Sparks, confetti and dust. Particles are simulated only when a frame is drawn, with random numbers of their own.
#pragma once

#include <vector>

#include "platform/List.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace ff {

/// Lengths are in the object's own units. A pair is a range that each particle draws from.
struct ParticleSettings {
    Sprite sprite;
    List<Color> colors{Color{}};
    /// Emitted at the start.
    int burst = 0;
    /// Emitted each second, for `duration` seconds or, with `loops`, for ever.
    float rate = 0;
    float duration = 1;
    bool loops = false;
    Vec2 lifetime{0.6f, 1};
    Vec2 size{20, 40};
    /// In a random direction; within the x-y plane on a canvas.
    Vec2 speed{100, 300};
    /// Half the size of the box in which particles appear.
    Vec3 spread{};
    /// Added to each particle's velocity at its birth.
    Vec3 drift{};
    Vec3 gravity{};
    /// The share of its speed that a particle loses each second.
    float drag = 0;
    /// At most so many degrees a second, either way.
    float spin = 0;
    bool isAdditive = false;
    bool playsWhenShown = true;
};

struct Particle {
    /// In the world, so a moving system leaves a trail.
    Vec3 position{};
    float size = 0;
    float angle = 0;
    Color color;
};

class ParticleSystem : public ListedComponent<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleSettings settings);

    void Play();

    /// As of the last `Engine::PrepareDrawing`.
    const std::vector<Particle>& Particles() const { return m_Drawn; }
    /// Such a system is drawn in its canvas's order; any other faces the camera in the 3D view.
    bool IsOnCanvas() const { return m_IsOnCanvas; }

    ParticleSettings m_Settings;

private:
    struct Seed {
        double bornAt;
        float lifetime;
        Vec3 velocity;
        float spin;
        Vec3 origin;
        /// With its position and size in the units of the system.
        Particle start;
    };

    void OnActivated() override;
    void OnBeforeDraw() override;
    void Emit(double time, Vec3 origin);
    Particle Evolve(const Seed& seed, float age) const;

    std::vector<Seed> m_Seeds;
    std::vector<Particle> m_Drawn;
    RandomStream m_Random;
    double m_StartedAt = 0;
    Vec3 m_LastOrigin{};
    double m_Emitted = 0;
    bool m_IsBurstDue = false;
    bool m_IsEmitting = false;
    bool m_IsOnCanvas = false;
};

} // namespace ff
