/*
 * Builds two screens on the System layer: one for an account link that is refused, with a prompt
 * for the device and one for the profile, and one that offers to sign in to an existing shop. The
 * prompts start hidden, and their buttons call methods of the screens, which hold the prompts'
 * groups.
 */
#include "lifecycle/account/AccountLinkingErrorPromptScreen.h"
#include "lifecycle/account/ExistingShopOffer.h"
#include "platform/ui/Label.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

using Screen = AccountLinkingErrorPromptScreen;

// The shared part of the two link prompts: title, close button, icon and message. The caller adds
// the answers, as these differ.
Panel AddLinkPrompt(Screen& screen, std::string name, Text message) {
    const Panel prompt = AddPrompt(screen.Object(), Tr("Already linked"), kPitchSize, std::move(name));
    prompt.group.SetActive(false);
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCancelLinkDevice);
    AddPitch(prompt.body, "icons/link", theme::kGo, std::move(message));
    return prompt;
}

} // namespace

void BuildAccountLinkPrompts(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::System, "AccountLink");

    const Panel device = AddLinkPrompt(
        screen, "DevicePrompt",
        Tr("This device belongs to another account. Move it to this one? That account's shop may be lost."));
    screen.m_DeviceAlreadyLinkedPrompt = device.group;
    // Found by name in the body that AddPitch filled, so the label there has to stay named
    // Message.
    screen.m_DeviceMessage = device.body.Find("Message")->Get<Label>();
    AddAnswer(device.body, "Cancel", EAnswer::Left, Tr("Cancel"), theme::kGo)
        .m_OnClick.Add(screen, &Screen::OnPressCancelLinkDevice);
    AddAnswer(device.body, "Move", EAnswer::Right, Tr("Move")).m_OnClick.Add(screen, &Screen::OnPressForceLinkDevice);

    const Panel profile = AddLinkPrompt(screen, "ProfilePrompt", Tr("This profile belongs to another account."));
    screen.m_GameServiceAlreadyLinkedPrompt = profile.group;
    AddAnswer(profile.body, "Ok", EAnswer::Only, Tr("OK")).m_OnClick.Add(screen, &Screen::CloseScreen);

    auto& offer = stage.AddScreen<ExistingShopOffer>(ELayer::System, "ExistingShop");
    const Panel prompt = AddPrompt(offer.Object(), Tr("Already have a shop?"), kPitchSize);
    offer.m_Group = prompt.group;
    prompt.group.SetActive(false);
    // Closing the prompt counts as choosing a new shop, the same as the left button.
    prompt.close.m_OnClick.Add(offer, &ExistingShopOffer::OnPressNewShop);
    AddPitch(prompt.body, "icons/shop", theme::kGo, Tr("Sign in to play it on this device, or open a new shop here."));
    AddAnswer(prompt.body, "NewShop", EAnswer::Left, Tr("New shop"), theme::kGo)
        .m_OnClick.Add(offer, &ExistingShopOffer::OnPressNewShop);
    AddAnswer(prompt.body, "SignIn", EAnswer::Right, Tr("Sign in"))
        .m_OnClick.Add(offer, &ExistingShopOffer::OnPressSignIn);
}

} // namespace ff::scene
