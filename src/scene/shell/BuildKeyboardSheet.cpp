// The desktop's on-screen keyboard: a prompt that shows the text while it is typed on the real one.

#include "platform/Time.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

constexpr double kCaretPeriod = 1.0; ///< Seconds.

class KeyboardSheet : public Component {
public:
    Handle<SceneObject> m_Group;
    Handle<Label> m_Field;

private:
    void OnLayout() override {
        m_Group->SetActive(Keyboard::IsVisible());
        if (!Keyboard::IsVisible())
            return;
        std::string text;
        for (int i = Keyboard::IsHidden() ? Utf16Length(Keyboard::Content()) : 0; i > 0; --i)
            text += "•";
        // The punctuation space is about as wide as the caret, so a long text keeps its size while it blinks.
        const char* caret = std::fmod(Time::Now(), kCaretPeriod) < kCaretPeriod / 2 ? "|" : "\u2008";
        m_Field->SetText((Keyboard::IsHidden() ? text : Keyboard::Content()) + caret);
    }
};

/// The sheet: a field for the text, over the answers.
constexpr Vec2 kSheetSize{920, 330};
const Place kField = Place::TopBand(10, 140);
const Place kFieldText = Place::Fill(30, 12, 30, 12);

} // namespace

void BuildKeyboardSheet(Stage& stage) {
    auto& sheet = stage.AddScreen<KeyboardSheet>(ELayer::System, "Keyboard");
    const Panel panel = AddPrompt(sheet.Object(), Tr("Type here"), kSheetSize);
    sheet.m_Group = panel.group;
    panel.group.SetActive(false);

    Image& field = AddPanel(panel.body, "Field", kField, theme::kWhite);
    field.m_OutlineColor = theme::kGo;
    sheet.m_Field = AddLabel(field.Object(), "Text", kFieldText, "", theme::kBody.Sized(56).Left());

    const auto cancel = [] { Keyboard::Finish(EKeyboardStatus::Cancelled); };
    panel.close.m_OnClick.Add(cancel);
    AddAnswer(panel.body, "Cancel", EAnswer::Left, Tr("Cancel"), theme::kGo).m_OnClick.Add(cancel);
    AddAnswer(panel.body, "Done", EAnswer::Right, Tr("Done")).m_OnClick.Add([] {
        Keyboard::Finish(EKeyboardStatus::Done);
    });
}

} // namespace ff::scene
