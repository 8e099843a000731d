/*
 * Collects a profile's name and password and hands them to the sign-in service, which calls back
 * into the screen when it wants an answer. The fields are edited through the touch keyboard one at
 * a time: the screen remembers which field is open, waits for one answer, stores it and redraws.
 * While a field is open, the submit and close buttons do nothing. The password is emptied on each
 * opening, on submit and on close.
 */
#include "lifecycle/account/ProfileSignInScreen.h"

#include "core/events/InputEvents.h"
#include "platform/Service.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"
#include "shell/input/TouchKeyboardManager.h"

namespace ff {
namespace {

/// What a password shows of itself: a dot a character.
std::string Dots(const std::string& password) {
    std::string dots;
    for (int i = Utf16Length(password); i > 0; --i)
        dots += "\u2022";
    return dots;
}

// None has no text, so an opening without a refusal shows no error line.
std::optional<Text> ReasonOf(EProfileRefusal refusal) {
    switch (refusal) {
    case EProfileRefusal::None: break;
    case EProfileRefusal::WrongPassword: return Tr("Wrong password");
    case EProfileRefusal::NameTaken: return Tr("This name is taken");
    case EProfileRefusal::TooManyTries: return Tr("Too many tries. Try again in an hour.");
    }
    return std::nullopt;
}

} // namespace

void ProfileSignInScreen::OnActivated() {
    if (ProfileSignIn* signIn = Service<ProfileSignIn>::Find()) {
        signIn->SetAsker(
            Guarded(this, [this](const std::string& name, EProfileRefusal refusal) { Open(name, refusal); }));
        // The callback reaches into this screen, so the service must not keep it once the screen
        // is inactive.
        WhenDeactivated([signIn] { signIn->SetAsker({}); });
    }
}

void ProfileSignInScreen::Open(const std::string& name, EProfileRefusal refusal) {
    // The name comes back filled in as the service passes it, while the password has to be typed
    // afresh.
    m_Name = name;
    m_Password.clear();
    ShowFields();
    m_ErrorText->SetEnabled(false);
    if (const std::optional<Text> reason = ReasonOf(refusal))
        ShowError(*reason);
    m_Group->SetActive(true);
}

void ProfileSignInScreen::ShowFields() {
    m_NameText->SetText(m_Name);
    m_PasswordText->SetText(Dots(m_Password));
}

void ProfileSignInScreen::ShowError(Text text) {
    m_ErrorText->SetText(std::move(text));
    m_ErrorText->SetEnabled(true);
}

void ProfileSignInScreen::OnPressName() {
    Edit(EField::Name);
}

void ProfileSignInScreen::OnPressPassword() {
    Edit(EField::Password);
}

void ProfileSignInScreen::Edit(EField field) {
    if (m_Editing != EField::None)
        return;
    const bool isPassword = field == EField::Password;
    // The field is marked as open only if the keyboard starts. Otherwise the buttons would stay
    // locked, waiting for an answer that never comes.
    if (!TouchKeyboardManager::StartInput(isPassword ? m_Password : m_Name,
                                          isPassword ? kLongestPassword : kLongestName, isPassword, !isPassword))
        return;
    m_Editing = field;
    CEventManager::AddListener(this, &ProfileSignInScreen::CPlayer_OnWaitForKeyboardInput);
}

void ProfileSignInScreen::CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    CEventManager::RemoveListener(this, &ProfileSignInScreen::CPlayer_OnWaitForKeyboardInput);
    // Reset before the check for an empty answer, so that a cancelled keyboard unlocks the buttons
    // too.
    const EField field = std::exchange(m_Editing, EField::None);
    // An empty answer is a keyboard that was cancelled.
    if (event.m_Text.empty())
        return;
    (field == EField::Password ? m_Password : m_Name) = event.m_Text;
    m_ErrorText->SetEnabled(false);
    ShowFields();
}

void ProfileSignInScreen::Submit(bool isNew) {
    if (m_Editing != EField::None)
        return;
    if (m_Name.empty()) {
        ShowError(Tr("Type your profile's name"));
        return;
    }
    if (Utf16Length(m_Password) < kShortestPassword) {
        ShowError(Tr("The password needs at least 6 letters"));
        return;
    }
    // Hidden before the call, so that if the service asks again from within it, the reopened group
    // stays up.
    m_Group->SetActive(false);
    Service<ProfileSignIn>::Get().SignInAs(m_Name, std::exchange(m_Password, {}), isNew);
}

void ProfileSignInScreen::OnPressClose() {
    if (m_Editing != EField::None)
        return;
    m_Group->SetActive(false);
    m_Password.clear();
    Service<ProfileSignIn>::Get().Decline();
}

} // namespace ff
