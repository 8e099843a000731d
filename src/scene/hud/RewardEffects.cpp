/*
 * Builds two kinds of reward effect on one layer: bursts of currency icons aimed at the HUD's
 * balance icons, and a pair of particle effects. Nothing is played while building; each half fills
 * a manager component with references to the objects it made, and the effects are worked through
 * those managers afterwards. The HUD's balance icons must be in place beforehand, because every
 * spawner takes both its target and its sprite from them.
 */
#include "platform/animation/ParticleSystem.h"
#include "scene/hud/HudParts.h"
#include "shopfloor/currency/CurrencyManager.h"
#include "shopfloor/particles/CurrencyParticleSpawner.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"
#include "shopfloor/particles/UIParticleManager.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr int kIconsPerBurst = 16;
constexpr float kBurstIcon = 88;
/// Interface units to one unit of the effects' view.
constexpr float kViewScale = 400;

// The spawner's own object is at once the parent of the icons, their group and the point they
// start from. The icons' images get no sprite here; the spawner holds it in `m_IconSprite`.
CurrencyParticleSpawner& AddSpawner(SceneObject& parent, const Hud& hud, ECurrencyType currency, std::string name) {
    SceneObject& object = parent.AddChild(std::move(name));
    for (int i = 0; i < kIconsPerBurst; ++i)
        object.AddChild("Icon" + std::to_string(i), Place::Size(kBurstIcon, kBurstIcon)).Add<Image>();

    auto& spawner = object.Add<CurrencyParticleSpawner>();
    spawner.m_CurrencyType = currency;
    spawner.m_TrophyGrp = object;
    spawner.m_SpawnStartPos = object;
    // The enum's value is the index, so the balance icons must stand in the enum's order. The next
    // line reads the sprite through this target, so it has to come second.
    spawner.m_TargetPosObject = hud.m_BalanceIcons.at(static_cast<std::size_t>(currency));
    spawner.m_IconSprite = spawner.m_TargetPosObject->Get<Image>()->m_Sprite;
    spawner.m_RandomBurstVelocityRangeX = {-1300, 1300};
    spawner.m_RandomBurstVelocityRangeY = {-1100, 1100};
    // The first icons land just as the bar thaws and starts to count.
    spawner.m_WaitTimeAfterBurst = 0.6f;
    spawner.m_GoToFinalPosTargetLerpSpeed = 4;
    spawner.m_Variant = 0.15f;
    spawner.m_BurstFallOffSpeed = 6;
    return spawner;
}

void BuildCurrencyBursts(const Hud& hud, SceneObject& layer) {
    SceneObject& object = layer.AddChild("Bursts", Place::Fill());
    auto& manager = object.Add<CurrencyParticleSpawnerManager>();
    manager.m_CurrencyManager = Stage::Get<CurrencyManager>();
    manager.m_CurrencySpawnerList = {AddSpawner(object, hud, ECurrencyType::Gold, "Coins"),
                                     AddSpawner(object, hud, ECurrencyType::Gem, "Gems"),
                                     AddSpawner(object, hud, ECurrencyType::FamePoint, "Fame")};
}

/// The effect's settings are in interface units, and its position in the view's.
ParticleSystem& AddEffect(SceneObject& view, std::string name, Vec3 position, ParticleSettings settings) {
    SceneObject& object = view.AddChild(std::move(name));
    object.SetLocalPosition(position);
    // Cancels the view's scale of 400, so a particle size of 40 stays 40 interface units. The
    // position is scaled by the view alone: a y of 0.6 lies 240 units above the view's origin.
    object.SetLocalScale(1 / kViewScale);
    // Overrides whatever the caller passed, so showing the object does not by itself start the
    // effect.
    settings.playsWhenShown = false;
    return object.Add<ParticleSystem>(std::move(settings));
}

void BuildSparks(SceneObject& layer) {
    auto& manager = layer.AddChild("Sparks", Place::Fill()).Add<UIParticleManager>();
    SceneObject& view = *(manager.m_Camera = manager.Object().AddChild("View"));
    view.SetLocalScale(kViewScale);

    const ParticleSettings firework{.sprite = Sprite("fx/confetti"),
                                    .colors = {kCoin, kGem, kFame, kDestiny, kBuy},
                                    .burst = 90,
                                    .lifetime = {1.2f, 2},
                                    .size = {22, 40},
                                    .speed = {400, 1500},
                                    .gravity = {0, -900, 0},
                                    .drag = 1.5f,
                                    .spin = 500};
    // A stream, not a burst: 150 a second for 0.45 seconds gives about 67 stars.
    const ParticleSettings stars{.sprite = Sprite("fx/sparkle"),
                                 .colors = {kWhite, kCoin, kCoin.Lighter(0.5f)},
                                 .rate = 150,
                                 .duration = 0.45f,
                                 .lifetime = {0.5f, 1},
                                 .size = {40, 100},
                                 .speed = {60, 320},
                                 .gravity = {0, -400, 0},
                                 .spin = 200};
    // The stars start at the right end of the line along which a pack tears.
    manager.m_ParticleList = {AddEffect(view, "Firework", {0, 0.6f, 0}, firework),
                              AddEffect(view, "StarStream", {1.15f, 0.8f, 0}, stars)};
    // One entry for each effect above, in the same order. Each outlasts its effect: firework
    // particles live 2 seconds at most, and the last star is gone by 0.45 + 1 = 1.45. Lengthen a
    // lifetime and its entry here must grow too.
    manager.m_DeactivateTimeList = {2.2f, 1.6f};
}

} // namespace

void BuildRewardEffects(const Hud& hud, SceneObject& layer) {
    BuildCurrencyBursts(hud, layer);
    BuildSparks(layer);
}

} // namespace ff::scene
