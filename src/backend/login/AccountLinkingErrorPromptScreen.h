// Asks whether a device that belongs to another account should move to this one.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

struct CFabEvent_DeviceAlreadyLinkedPrompt;
struct CFabEvent_GameServiceAlreadyLinkedPrompt;

class AccountLinkingErrorPromptScreen final : public Component {
public:
    void OnPressForceLinkDevice();
    void OnPressCancelLinkDevice();
    void CloseScreen();

    Handle<SceneObject> m_DeviceAlreadyLinkedPrompt;
    Handle<SceneObject> m_GameServiceAlreadyLinkedPrompt;

private:
    void OnActivated() override;

    void OnDeviceAlreadyLinked(const CFabEvent_DeviceAlreadyLinkedPrompt& event);
    void OnGameServiceAlreadyLinked(const CFabEvent_GameServiceAlreadyLinkedPrompt& event);
};

} // namespace ff
