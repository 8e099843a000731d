// Asks whether a device that belongs to another account should move to this one.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class Label;

struct CFabEvent_DeviceAlreadyLinkedPrompt;
struct CFabEvent_GameServiceAlreadyLinkedPrompt;

class AccountLinkingErrorPromptScreen final : public Component {
public:
    void OnPressForceLinkDevice();
    void OnPressCancelLinkDevice();
    void CloseScreen();

    Handle<SceneObject> m_DeviceAlreadyLinkedPrompt;
    Handle<SceneObject> m_GameServiceAlreadyLinkedPrompt;
    /// The question of the move, which names both shops when their names are known.
    Handle<Label> m_DeviceMessage;

private:
    void OnActivated() override;

    void OnDeviceAlreadyLinked(const CFabEvent_DeviceAlreadyLinkedPrompt& event);
    void OnGameServiceAlreadyLinked(const CFabEvent_GameServiceAlreadyLinkedPrompt& event);
};

} // namespace ff
