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

/// Bobs in the corner for as long as a tap leads on.
void AddTapHint(SceneObject& speech, const Conversation& conversation) {
    Image& arrow = AddIcon(speech, "Hint", Place::BottomRight(26, 20, 60, 60), "icons/pointer");
    AddBob(arrow.Object(), 6);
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

    // The bust's cut edge is tucked behind the speech.
    const float portraitBottom = kSpeechBottom + kSpeechSize.y - 30;
    Image& figure =
        AddIcon(group, "Speaker", Place::Bottom(-250, portraitBottom, kPortraitSize, kPortraitSize), portrait);
    AddRise(figure.Object(), 160);
    conversation.m_CharacterImage = figure;

    Image& ground =
        AddPanel(group, "Speech", Place::Bottom(0, kSpeechBottom, kSpeechSize.x, kSpeechSize.y), kSheet, 44);
    SceneObject& speech = ground.Object();
    conversation.m_TextBoxAnim = AddPopIn(speech, 0.94f);
    conversation.m_Text = AddLabel(speech, "Text", Place::Fill(48, 56, 84, 36), "", kParagraph.Sized(46).Left());
    SceneObject& plate = AddPanel(speech, "Name", Place::TopRight(50, -44, 440, 88), kHeader, kRound).Object();
    AddLabel(plate, "Text", Place::Fill(26, 8, 26, 8), std::move(speaker), kLight);
    AddTapHint(speech, conversation);

    SceneObject& answers = AddRowLayout(group, "Answers", Place::Bottom(0, 60, kSpeechSize.x, 140), 40);
    group.SetActive(false);
    return {conversation, group, answers};
}

} // namespace ff::scene
