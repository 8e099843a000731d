/*
 * Provides the parts that a visitor's screen is put together from: the talk group with its dialog
 * box, a deal panel, side notes, count tags and a pair of answers. AddVisitorTalk returns the
 * group, which can then serve as the parent for the rest. Places are measured up from the bottom
 * edge, so the pieces keep their distance to the dialog box.
 */
#include "scene/management/VisitorWidgets.h"

#include "management/visitors/VisitorScreen.h"
#include "scene/kit/DialogBox.h"

namespace ff::scene {

using namespace theme;

namespace {

/// The side note stands at the right, between the deal and the speaker.
const Place kSideNote = Place::Bottom(250, 710, 480, 210);
constexpr float kSideNoteCorner = 36;
const Place kCountTagText = Place::Fill(16, 0, 16, 0);
/// The answers side by side under the deal.
constexpr Vec2 kAnswer{440, 140};
constexpr float kAnswersBottom = 60;
// With a width of 440, the answers cover -460 to -20 and 20 to 460, which leaves a gap of 40 in
// the middle.
constexpr float kAnswerX = 240;

} // namespace

SceneObject& AddVisitorTalk(VisitorScreen& screen, ESpecialNPCType visitor, std::string_view portrait, Text speaker) {
    SceneObject& group = screen.Object().AddChild("Talk", Place::Fill());
    screen.m_ScreenGroup = group;
    screen.m_TargetNPCIndex = visitor;
    screen.m_Conversation = AddDialogBox(group, portrait, std::move(speaker), kBackdrop).conversation;
    return group;
}

Panel AddDealPanel(SceneObject& parent, std::string name, Text title, Vec2 bodySize) {
    constexpr float kAboveSpeaker = 1010;
    const Panel panel = AddPrompt(parent, std::move(title), bodySize, std::move(name));
    // A deal is closed by its answers, so the prompt's close button is hidden along with its
    // backdrop. The backdrop is found by name and has to keep it.
    SetAllActive({panel.group.Find("Backdrop"), panel.close.Object()}, false);
    // Read first, because setting a place replaces the size too; the frame moves but stays as
    // large as AddPrompt made it.
    const Vec2 size = panel.frame.Size();
    panel.frame.SetPlace(Place::Bottom(0, kAboveSpeaker, size.x, size.y));
    panel.frame.Get<Image>()->m_BlocksPointer = false;
    return panel;
}

SceneObject& AddSideNote(SceneObject& parent, std::string name) {
    SceneObject& note = AddPanel(parent, std::move(name), kSideNote, kSheet, kSideNoteCorner).Object();
    AddPopIn(note);
    return note;
}

Label& AddCountTag(SceneObject& parent, const Place& place, Color color) {
    SceneObject& tag = AddPanel(parent, "Count", place, color, kRound).Object();
    return AddLabel(tag, "Label", kCountTagText, "", kLight.Sized(46));
}

Answers AddAnswers(SceneObject& parent, Text decline, Text accept) {
    const auto place = [](float x) { return Place::Bottom(x, kAnswersBottom, kAnswer.x, kAnswer.y); };
    return {AddButton(parent, "Decline", place(-kAnswerX), std::move(decline), kRefuse),
            AddButton(parent, "Accept", place(kAnswerX), std::move(accept))};
}

} // namespace ff::scene
