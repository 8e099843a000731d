// Telling the player something: a banner that passes, or a prompt with a picture, a few lines and one or two answers.
//
//     SceneObject& body = AddPrompt(screen, Tr("Out of stock"), kPitchSize).body;
//     AddPitch(body, "icons/crate", theme::kGo, Tr("The warehouse has none left."));
//     AddAnswer(body, "Ok", EAnswer::Only, Tr("OK")).m_OnClick.Add(screen, &ModalScreen::CloseScreen);
#pragma once

#include "scene/kit/Controls.h"

namespace ff::scene {

/// A hidden banner in the middle of `parent`. Each time it is shown it pops up, and soon hides again.
SceneObject& AddNotice(SceneObject& parent, std::string_view icon, Text text, Color color);

/// The body of a prompt that holds a pitch and one row of buttons. Equal prompts hide each other when both are open.
inline constexpr Vec2 kPitchSize{820, 700};
/// A picture, which is returned, over a few lines of text.
Image& AddPitch(SceneObject& parent, std::string_view picture, Color rays, Text text);

enum class EAnswer { Only, Left, Right };
inline constexpr float kAnswerHeight = 130;
/// A button at the foot of a prompt. The way out stands at the left, in `theme::kGo`.
Button& AddAnswer(SceneObject& parent, std::string name, EAnswer side, Text text, Color color = theme::kBuy);

} // namespace ff::scene
