/*
 * Shows one of two prompts when an event reports that the device, or its game service, is already
 * linked to another account. Each event plays the open sound and turns on its own prompt, but only
 * while the screen is active. The device prompt ends in a forced link or a cancel, and both go
 * through the one method that hides everything.
 */
#include "lifecycle/account/AccountLinkingErrorPromptScreen.h"

#include "backend/login/PlayFabLogin.h"
#include "core/events/AccountEvents.h"
#include "core/sound/SoundManager.h"
#include "platform/Application.h"
#include "platform/ui/Label.h"

namespace ff {

void AccountLinkingErrorPromptScreen::OnActivated() {
    CEventManager::ListenWhileActive(this, &AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinked);
    CEventManager::ListenWhileActive(this, &AccountLinkingErrorPromptScreen::OnGameServiceAlreadyLinked);
}

void AccountLinkingErrorPromptScreen::OnDeviceAlreadyLinked(const CFabEvent_DeviceAlreadyLinkedPrompt& event) {
    SoundManager::GenericMenuOpen();
    // Both names are needed, since the sentence sets one shop against the other. If either is
    // empty, the wording without names is used.
    const bool named = !event.m_OtherShop.empty() && !event.m_ThisShop.empty();
    m_DeviceMessage->SetText(
        named ? Tr("This device belongs to “XXX”, the shop of another account. Move it to “YYY”, the shop of this "
                   "one? “XXX” may be lost.")
                    .With("XXX", event.m_OtherShop)
                    .With("YYY", event.m_ThisShop)
              : Tr("This device belongs to another account. Move it to this one? That account's shop may be lost."));
    m_DeviceAlreadyLinkedPrompt->SetActive(true);
}

void AccountLinkingErrorPromptScreen::OnGameServiceAlreadyLinked(
    const CFabEvent_GameServiceAlreadyLinkedPrompt& /*event*/) {
    SoundManager::GenericMenuOpen();
    m_GameServiceAlreadyLinkedPrompt->SetActive(true);
}

void AccountLinkingErrorPromptScreen::OnPressForceLinkDevice() {
    // The link call differs by platform. Any other device kind links nothing, and the prompt just
    // closes.
    if (Application::m_DeviceKind == EDeviceKind::Android)
        PlayFabLogin::ForceLinkAndroidDevice();
    else if (Application::m_DeviceKind == EDeviceKind::Ios)
        PlayFabLogin::ForceLinkIOSDevice();
    CloseScreen();
}

void AccountLinkingErrorPromptScreen::OnPressCancelLinkDevice() {
    CloseScreen();
}

// Hides both prompts without asking which one is up, so either can close through it.
void AccountLinkingErrorPromptScreen::CloseScreen() {
    SoundManager::GenericMenuClose();
    m_DeviceAlreadyLinkedPrompt->SetActive(false);
    m_GameServiceAlreadyLinkedPrompt->SetActive(false);
}

} // namespace ff
