/*
 * Fills the form's fields from the keyboard. A press starts the input and then listens for its
 * text; the answer ends the listening, goes to the label and reaches the mailing screen through
 * the subclass's Store. Once the game data is in, the label is shown and the name field puts the
 * saved name there.
 */
#include "services/newsletter/MailFields.h"

#include "core/events/AppEvents.h"
#include "core/events/InputEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/ui/Label.h"
#include "services/newsletter/MailingListScreen.h"
#include "shell/input/TouchKeyboardManager.h"

namespace ff {

namespace {

constexpr int kMaxEmailLength = 50;
constexpr int kMaxNameLength = 30;

} // namespace

void MailField::OnActivated() {
    CEventManager::ListenWhileActive(this, &MailField::OnGameDataFinishLoaded);
}

void MailField::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (!m_NameText)
        return;
    m_NameText->Object().SetActive(true);
    ShowLoadedValue();
}

void MailField::AskKeyboard(int maxLength, bool doSpecialCharacterCheck) {
    // Listens only after a successful start. The event is not checked for which field it belongs
    // to, so a field that kept listening would take text typed for another.
    if (TouchKeyboardManager::StartInput("", maxLength, false, doSpecialCharacterCheck))
        CEventManager::AddListener(this, &MailField::OnWaitForKeyboardInput);
}

void MailField::OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    CEventManager::RemoveListener(this, &MailField::OnWaitForKeyboardInput);
    // An empty text keeps the earlier value, in the label as well as in the mailing screen.
    if (event.m_Text.empty() || !m_NameText)
        return;
    m_NameText->Object().SetActive(true);
    m_NameText->SetText(event.m_Text);
    Store(event.m_Text);
}

void EmailKeyboardUpdate::OnEditEmailButtonPress() {
    AskKeyboard(kMaxEmailLength, false);
}

void EmailKeyboardUpdate::Store(const std::string& text) {
    m_MailScreen->UpdateEmail(text);
}

void MailNameKeyboardUpdate::OnEditNameButtonPress() {
    AskKeyboard(kMaxNameLength, true);
}

void MailNameKeyboardUpdate::Store(const std::string& text) {
    m_MailScreen->UpdateName(text);
}

void MailNameKeyboardUpdate::ShowLoadedValue() {
    m_NameText->SetText(CPlayerData::m_PlayerName);
}

} // namespace ff
