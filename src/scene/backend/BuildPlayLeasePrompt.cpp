// The prompts of the play lease lie over the loading cover, which stays up while another device plays the shop.
#include "lifecycle/account/PlayLeasePrompt.h"
#include "platform/ui/Label.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

using namespace theme;

/// The pitch, a line under it, and Play here.
constexpr Vec2 kSize{820, 860};
const Place kLine = Place::TopBand(560, 70);

struct LeasePrompt {
    Panel panel;
    Label& message;
    SceneObject& waiting;
    SceneObject& muted;
};

LeasePrompt AddLeasePrompt(PlayLeasePrompt& screen, std::string name, Text message) {
    const Panel prompt = AddPrompt(screen.Object(), Tr("Your shop"), kSize, std::move(name));
    prompt.group.SetActive(false);
    // Play here is the only way on: the shop can't be played here without it.
    prompt.close.Object().SetActive(false);
    AddPitch(prompt.body, "icons/shop", kGo, std::move(message));
    Label& waiting = AddLabel(prompt.body, "Waiting", kLine, Tr("Waiting for the other device…"),
                              kBody.Sized(38).In(kGo.Darker(0.2f)));
    waiting.Object().SetActive(false);
    const TextButton play =
        AddButton(prompt.body, "PlayHere", Place::Bottom(0, 0, 480, kAnswerHeight), Tr("Play here"));
    play.button.m_OnClick.Add(screen, &PlayLeasePrompt::OnPressPlayHere);
    return {prompt, *prompt.body.Find("Message")->Get<Label>(), waiting.Object(), play.muted};
}

} // namespace

void BuildPlayLeasePrompt(Stage& stage) {
    auto& screen = stage.AddScreen<PlayLeasePrompt>(ELayer::System, "PlayLease");

    const LeasePrompt elsewhere =
        AddLeasePrompt(screen, "Elsewhere", Tr("Your shop is open on another device. Play here?"));
    screen.m_Elsewhere = elsewhere.panel.group;
    screen.m_ElsewhereText = elsewhere.message;
    screen.m_ElsewhereWaiting = elsewhere.waiting;
    screen.m_ElsewhereMuted = elsewhere.muted;
    screen.m_SeenText = AddLabel(elsewhere.panel.body, "Seen", kLine, "", kCaption.Sized(36));

    const LeasePrompt moved = AddLeasePrompt(screen, "Moved", Tr("Your shop moved to another device."));
    screen.m_Moved = moved.panel.group;
    screen.m_MovedWaiting = moved.waiting;
    screen.m_MovedMuted = moved.muted;
}

} // namespace ff::scene
