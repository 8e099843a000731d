#include "backend/login/AccountLinkingErrorPromptScreen.h"
#include "scene/Builders.h"
#include "scene/kit/Kit.h"

namespace ff::scene {
namespace {

using Screen = AccountLinkingErrorPromptScreen;

constexpr float kButtonWidth = 380;
constexpr float kButtonHeight = 130;

Panel AddLinkPrompt(Screen& screen, std::string name, Text message) {
    const Panel prompt = AddPrompt(screen.Object(), Tr("Already linked"), {820, 580}, std::move(name));
    prompt.group.SetActive(false);
    prompt.close.m_OnClick.Add(screen, &Screen::OnPressCancelLinkDevice);
    AddIcon(prompt.body, "Icon", Place::Top(0, 0, 170, 170), "icons/link");
    AddLabel(prompt.body, "Message", Place::Fill(10, 180, 10, kButtonHeight + theme::kGap), std::move(message),
             theme::kParagraph);
    return prompt;
}

} // namespace

void BuildAccountLinkPrompts(Stage& stage) {
    auto& screen = stage.AddScreen<Screen>(ELayer::System, "AccountLink");

    const Panel device = AddLinkPrompt(
        screen, "DevicePrompt",
        Tr("This device belongs to another account. Move it to this one? That account's shop may be lost."));
    screen.m_DeviceAlreadyLinkedPrompt = device.group;
    AddButton(device.body, "Cancel", Place::BottomLeft(10, 0, kButtonWidth, kButtonHeight), Tr("Cancel"),
              theme::kRefuse)
        .button.m_OnClick.Add(screen, &Screen::OnPressCancelLinkDevice);
    AddButton(device.body, "Move", Place::BottomRight(10, 0, kButtonWidth, kButtonHeight), Tr("Move"))
        .button.m_OnClick.Add(screen, &Screen::OnPressForceLinkDevice);

    const Panel profile = AddLinkPrompt(screen, "ProfilePrompt", Tr("This profile belongs to another account."));
    screen.m_GameServiceAlreadyLinkedPrompt = profile.group;
    AddButton(profile.body, "Ok", Place::Bottom(0, 0, kButtonWidth, kButtonHeight), Tr("OK"), theme::kGo)
        .button.m_OnClick.Add(screen, &Screen::CloseScreen);
}

} // namespace ff::scene
