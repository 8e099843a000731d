// Presents the step that is showing. In every frame she picks the cue that a finger can act on now, lights it up,
// points at it, stands beside it and blocks every other tap. It is also she who sees to it that nobody gets stuck.
#pragma once

#include "lifecycle/tutorial/TutorialCue.h"
#include "platform/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace ff {

class Animation;
class CanvasGroup;
class Label;
class TutorialSubGroup;

class TutorialGuide : public Component {
public:
    /// Her picture, in interface units: the bubble along the bottom, her bust over its left end, tucked in behind it,
    /// and the next button over its right end.
    static constexpr Vec2 kBubble{1000, 230};
    static constexpr float kPortraitSize = 330;
    static constexpr float kPortraitInset = 10;
    static constexpr float kTuckedIn = 24;
    static constexpr Vec2 kNextSize{320, 124};
    static constexpr float kNextInset = 30;
    static constexpr float kNextRise = 14;
    /// The hand: its picture's side, its tilt in degrees, the gap below the finger tip and how far it lifts to tap.
    static constexpr float kHandSize = 170;
    static constexpr float kHandTilt = 28;
    static constexpr float kFingerGap = 6;
    static constexpr float kHandLift = 40;

    void OnPressNext();

    /// Everything below, shown while a step is.
    Handle<CanvasGroup> m_Group;
    /// Two openings, each with the rest of the display covered: one for the eye, one for the finger.
    Handle<CanvasGroup> m_Spotlight;
    Handle<SceneObject> m_Gate;
    /// The marker has the `HintMarker` and the ring, and sits in the middle of what is to be tapped. The hand is its
    /// child, with its finger tip at the origin and the finger pointing up; it points from beside its subject.
    Handle<SceneObject> m_Marker, m_Hand;
    /// The guide with her speech bubble. Where there is no room for all of her, the bubble shows alone.
    Handle<SceneObject> m_Speaker, m_Portrait;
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
    /// What the hand points at now, if anything: what she speaks of.
    const SceneObject* PointedAt() const { return m_Marker->IsActive() ? m_PointedAt.Get() : nullptr; }
    /// Where the ring asks for a tap now, if anywhere: the same, or her own button to go on.
    const SceneObject* TappedAt() const { return m_Marker->IsActive() ? m_TappedAt.Get() : nullptr; }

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
    struct HandPose {
        /// Where the finger tip is; the hand's turn in degrees, anticlockwise from pointing up with the hand below;
        /// and -1 where the hand is mirrored before it turns.
        Vec2 tip{};
        float turn = 0;
        float mirror = 1;
        /// Around all of the hand as it taps.
        Rect bounds{};
    };
    /// Beside `subject`, the bounds of `object`, over as few other controls as may be and on the display, preferring to
    /// come from below; with `avoidsSpeaker`, also off her words and picture where she stands.
    HandPose HandBeside(const Rect& subject, const SceneObject& object, bool prefersAbove, bool avoidsSpeaker = false);
    /// The ring on the middle of `tapped`, and the hand as posed.
    void PointAt(const SceneObject& tapped, const SceneObject& subject, const HandPose& hand);
    /// She keeps clear of the rectangles in `inSight`, and of `panel` if she can; empty ones count for nothing.
    void Say(const Text& speech, const std::vector<Rect>& inSight, const Rect& panel, bool hasNextButton);
    /// Her own rectangles, standing at `height` with the bubble alone or all of her.
    std::vector<Rect> SpeakerRects(float height, bool isBubbleAlone, bool hasNextButton) const;
    /// Notes which control lies where, on a coarse grid, as if she weren't there.
    void SurveyControls();
    /// Of `area`, how much lies on the controls of the survey other than `except`.
    float OnControls(const Rect& area, const SceneObject* except = nullptr) const;
    /// An object's bounds in this one's units.
    Rect BoundsOf(const SceneObject& object) const;

    Handle<TutorialSubGroup> m_Step;
    Handle<const SceneObject> m_PointedAt, m_TappedAt;
    /// Where she stands, chosen again with each survey, which takes a few hundred looks at what lies below.
    float m_Height = 0;
    bool m_IsBubbleAlone = false;
    const TutorialCue* m_SurveyedFor = nullptr;
    int m_FramesToNextSurvey = 0;
    bool m_HasNewSurvey = false;
    struct Survey {
        Vec2 origin{};
        int columns = 0;
        std::vector<const SceneObject*> controls;

        std::size_t Index(int row, int column) const {
            return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
        }
    } m_Survey;
    /// Seconds for which the step has had no cue of its own to show, and for which there has been none at all.
    float m_CoveredTime = 0;
    float m_LostTime = 0;
    bool m_HasReopened = false;
    bool m_StoodAside = false;
};

} // namespace ff
