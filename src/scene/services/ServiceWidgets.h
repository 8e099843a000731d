// The pieces that the boosts, the gem shop and the prompts of outside services share.
#pragma once

#include "scene/kit/Kit.h"

namespace ff::scene {

/// A hidden banner in the middle of `parent`. Each time it is shown it pops up, and soon hides again.
SceneObject& AddNotice(SceneObject& parent, std::string_view icon, Text text, Color color);

/// The body of a prompt that holds a pitch and one row of buttons. Equal prompts hide each other when both are open.
inline constexpr Vec2 kPitchSize{820, 700};
/// A picture over a few lines of text.
void AddPitch(SceneObject& parent, std::string_view picture, Color rays, Text text);

enum class EAnswer { Only, Left, Right };
/// A button at the foot of a prompt.
Button& AddAnswer(SceneObject& parent, std::string name, EAnswer side, Text text, Color color = theme::kBuy);

} // namespace ff::scene
