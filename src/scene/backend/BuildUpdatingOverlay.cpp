#include "backend/calls/UpdatingServerScreen.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

/// The notice: a bobbing cloud over a line.
constexpr Vec2 kNoticeSize{560, 380};
const Place kCloud = Place::Top(0, 44, 190, 190);
const Place kMessage = Place::BottomBand(40, 80, theme::kMargin);

/// Most answers are back within a few frames, and dimming the screen for those would only flicker.
class ShownIfSlow final : public Component {
public:
    Handle<SceneObject> m_Notice;

private:
    static constexpr float kPatienceSeconds = 0.3f;

    void OnActivated() override {
        After(kPatienceSeconds, [this] { m_Notice->SetActive(true); });
    }
    void OnDeactivated() override {
        if (m_Notice)
            m_Notice->SetActive(false);
    }
};

} // namespace

void BuildUpdatingOverlay(Stage& stage) {
    auto& screen = stage.AddScreen<UpdatingServerScreen>(ELayer::System, "Updating");
    SceneObject& group = screen.Object().AddChild("Overlay", Place::Fill());
    screen.m_ScreenGrp = group;
    AddBackdrop(group, kClear);

    SceneObject& notice = group.AddChild("Notice", Place::Fill());
    notice.SetActive(false);
    group.Add<ShownIfSlow>().m_Notice = notice;
    AddBackdrop(notice);
    SceneObject& card = AddPanel(notice, "Card", Place::Size(kNoticeSize.x, kNoticeSize.y), theme::kSheet).Object();
    AddPopIn(card);
    AddBob(AddIcon(card, "Cloud", kCloud, "icons/cloud").Object());
    AddLabel(card, "Message", kMessage, Tr("One moment..."), theme::kHeading);
}

} // namespace ff::scene
