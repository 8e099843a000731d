#include "scene/kit/DialogBox.h"

#include "platform/animation/Animator.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Motion.h"

namespace ff::scene {

using namespace theme;

namespace {

constexpr Vec2 kSpeechSize{1000, 340};
constexpr float kSpeechBottom = 230;
constexpr float kPortraitSize = 460;
/// The bust stands at the speech's left, its cut edge tucked behind it, and rises into view.
constexpr float kPortraitX = -250;
constexpr float kPortraitTuckedIn = 30;
constexpr float kPortraitRise = 160;
constexpr float kSpeechCorner = 44;
const Place kSpeechText = Place::Fill(48, 56, 84, 36);
/// The speaker's name on a plate over the speech's upper right edge, and the hint at its lower right corner.
const Place kNamePlate = Place::TopRight(50, -44, 440, 88);
const Place kNameText = Place::Fill(26, 8, 26, 8);
const Place kTapHint = Place::BottomRight(26, 20, 60, 60);
constexpr float kTapHintBob = 6;
/// The answers in a row under the speech.
constexpr float kAnswersBottom = 60;
constexpr float kAnswersHeight = 140;
constexpr float kAnswersSpacing = 40;

/// Bobs in the corner for as long as a tap leads on.
void AddTapHint(SceneObject& speech, const Conversation& conversation) {
    Image& arrow = AddIcon(speech, "Hint", kTapHint, "icons/pointer");
    AddBob(arrow.Object(), kTapHintBob);
    arrow.Object().Add<Animator>(
        [&arrow, &conversation](const Animator&, float, float) { arrow.m_Color.a = conversation.m_CanPress ? 1 : 0; });
}

} // namespace

DialogBox AddDialogBox(SceneObject& parent, std::string_view portrait, Text speaker, Color dim) {
    SceneObject& root = parent.AddChild("Dialog", Place::Fill());
    auto& conversation = root.Add<Conversation>();
    SceneObject& group = root.AddChild("Box", Place::Fill());
    conversation.m_ScreenGrp = group;
    AddBox(group, "Next", WholeDisplay(), dim, 0)
        .Object()
        .Add<Button>()
        .m_OnClick.Add(conversation, &Conversation::OnPress);

    const float portraitBottom = kSpeechBottom + kSpeechSize.y - kPortraitTuckedIn;
    Image& figure =
        AddIcon(group, "Speaker", Place::Bottom(kPortraitX, portraitBottom, kPortraitSize, kPortraitSize), portrait);
    AddRise(figure.Object(), kPortraitRise);
    conversation.m_CharacterImage = figure;

    Image& ground =
        AddPanel(group, "Speech", Place::Bottom(0, kSpeechBottom, kSpeechSize.x, kSpeechSize.y), kSheet, kSpeechCorner);
    SceneObject& speech = ground.Object();
    conversation.m_TextBoxAnim = AddPopIn(speech, 0.94f);
    conversation.m_Text = AddLabel(speech, "Text", kSpeechText, "", kParagraph.Sized(46).Left());
    SceneObject& plate = AddPanel(speech, "Name", kNamePlate, kHeader, kRound).Object();
    AddLabel(plate, "Text", kNameText, std::move(speaker), kLight);
    AddTapHint(speech, conversation);

    SceneObject& answers = AddRowLayout(
        group, "Answers", Place::Bottom(0, kAnswersBottom, kSpeechSize.x, kAnswersHeight), kAnswersSpacing);
    group.SetActive(false);
    return {conversation, group, answers};
}

} // namespace ff::scene
