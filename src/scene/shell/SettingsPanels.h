// The panels that open from the settings sheet. All start hidden.
#pragma once

namespace ff {
class SceneObject;
class Setting_UI;
} // namespace ff

namespace ff::scene {

void AddLanguageList(Setting_UI& settings, SceneObject& parent);
void AddGameServicePrompts(Setting_UI& settings, SceneObject& parent);
void AddAccountPrompt(Setting_UI& settings, SceneObject& parent);
void AddDeletionPrompts(Setting_UI& settings, SceneObject& parent);
void AddSavingNotices(Setting_UI& settings, SceneObject& parent);
void AddDeveloperPanel(Setting_UI& settings, SceneObject& parent);

} // namespace ff::scene
