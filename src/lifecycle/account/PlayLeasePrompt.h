// What a device shows while another one plays the account's shop: that the shop is open elsewhere, or that it moved
// there while it played here. Either way Play here asks for the shop, and says that it waits for the other device.
#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Text.h"

#include <cstdint>
#include <string_view>

namespace ff {

class Label;

class PlayLeasePrompt final : public Component {
public:
    /// The device that plays the shop, as the sentence that names it: "Your shop is open on a desktop. Play here?"
    static Text OpenOn(std::string_view holderKind);
    /// "Last seen 12s ago", from two times in seconds since 1970.
    static Text LastSeen(std::int64_t seen, std::int64_t now);

    void OnPressPlayHere();

    /// Each prompt's group, its waiting line and its Play here button's grey look.
    Handle<SceneObject> m_Elsewhere;
    Handle<Label> m_ElsewhereText;
    Handle<Label> m_SeenText;
    Handle<SceneObject> m_ElsewhereWaiting;
    Handle<SceneObject> m_ElsewhereMuted;
    Handle<SceneObject> m_Moved;
    Handle<SceneObject> m_MovedWaiting;
    Handle<SceneObject> m_MovedMuted;

private:
    void OnFrame() override;
    /// Shows or hides a prompt, with its sound.
    static void Show(SceneObject& prompt, bool isShown);
};

} // namespace ff
