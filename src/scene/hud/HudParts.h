// The pieces that `BuildHud` puts together.
#pragma once

#include "platform/animation/Tween.h"
#include "scene/hud/Hud.h"
#include "scene/kit/Kit.h"

namespace ff::scene {

inline constexpr Color kFeatureColor = theme::kHeader.Mixed(theme::kDestiny, 0.55f);
/// The side of the square buttons at the screen's edges and over the floor.
inline constexpr float kEdgeButton = 124;
/// How far an edge button's caption reaches below the button.
inline constexpr float kEdgeCaptionReach = 18;

struct HudButtonLook {
    const char* name;
    const char* icon;
    /// A term.
    const char* caption;
    Color color = theme::kHeader;
};

/// A square button with its caption across its foot.
HudButton AddEdgeButton(SceneObject& parent, const HudButtonLook& look,
                        const Place& place = Place::Size(kEdgeButton, kEdgeButton));
/// Gives a button its wave and its hidden badge.
HudButton MakeHudButton(Button& button, Image& icon, Label* caption, SceneObject& badgeParent);
/// Swells its object once, at each `Restart`.
Tween& AddSwell(SceneObject& object, float scale);

void BuildCurrencyBar(Hud& hud, SceneObject& layer);
void BuildBottomBar(Hud& hud, SceneObject& layer);
void BuildCallCustomerButton(Hud& hud, SceneObject& layer);
void BuildRewardEffects(const Hud& hud, SceneObject& layer);

} // namespace ff::scene
