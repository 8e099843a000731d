// Presents the step that is showing. In every frame she picks the cue that a finger can act on now, lights it up,
// points at it, stands beside it and blocks every other tap. It is also she who sees to it that nobody gets stuck.
#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/tutorial/TutorialCue.h"

namespace ff {

class Animation;
class CanvasGroup;
class Label;
class TutorialSubGroup;

class TutorialGuide : public Component {
public:
    void OnPressNext();

    /// Everything below, shown while a step is.
    Handle<CanvasGroup> m_Group;
    /// Two openings, each with the rest of the display covered: one for the eye, one for the finger.
    Handle<CanvasGroup> m_Spotlight;
    Handle<SceneObject> m_Gate;
    /// The marker has the `HintMarker`, and the hand's finger tip is on it.
    Handle<SceneObject> m_Marker, m_Hand;
    /// The guide with her speech bubble.
    Handle<SceneObject> m_Speaker;
    Handle<Label> m_Speech;
    Handle<Animation> m_SpeechAnim;
    Handle<SceneObject> m_NextButton;
    /// Her own settings button, laid over the bar's whenever a finger could reach that one: the language and the sound
    /// can't wait for the tutorial's end.
    Handle<SceneObject> m_SettingsButton, m_BarSettingsButton;
    /// Where taps go through while the settings are open.
    Handle<SceneObject> m_SettingsArea;
    /// What lies over the tutorial, such as the loading screen. She waits for it for as long as it takes.
    Handle<SceneObject> m_LayerAbove;
    /// What the marker points at now, if anything.
    const SceneObject* PointedAt() const { return m_Marker->IsActive() ? m_PointedAt.Get() : nullptr; }

    /// Cues for the panels that may open in any step. The first list comes before the step's own; the second closes
    /// whatever else is in the way.
    List<TutorialCue> m_Interruptions, m_WaysOut;

private:
    void OnLayout() override;

    const TutorialCue* ChooseCue(TutorialSubGroup& step);
    void Recover(TutorialSubGroup& step);
    void Present(const TutorialCue& cue);
    void PresentNothing();
    void StandAside();
    void MoveSpotlight(const Rect& area, float dimming);
    void PointAt(const SceneObject& target, bool keepsBelowFree);
    /// `panel` is empty where the subject lies in none.
    void Say(const Text& speech, const Rect& subject, const Rect& panel);
    /// An object's bounds in this one's units.
    Rect BoundsOf(const SceneObject& object) const;

    Handle<TutorialSubGroup> m_Step;
    Handle<const SceneObject> m_PointedAt;
    /// Seconds for which the step has had no cue of its own to show, and for which there has been none at all.
    float m_CoveredTime = 0;
    float m_LostTime = 0;
    bool m_HasReopened = false;
    bool m_StoodAside = false;
};

} // namespace ff
