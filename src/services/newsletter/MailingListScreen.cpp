/*
 * Checks the typed address and opens the list's sign-up page with address and name in its query.
 * Confirming validates, marks the player as subscribed, opens the link and swaps the form for the
 * thanks. If the page can't be opened, a callback takes the mark back and returns to the form with
 * an error. Loaded data that shows a claimed reward replaces the ways in with other buttons.
 */
#include "services/newsletter/MailingListScreen.h"

#include "core/events/AppEvents.h"
#include "core/links/Links.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/data/Settings.h"
#include "platform/ui/Label.h"
#include "services/analytics/CorvelAnalytic.h"

#include <algorithm>
#include <fmt/format.h>

namespace ff {

namespace {

/// This game's number among the list's interest groups.
constexpr int kInterestGroup = 4;

// Takes an unsigned char so that the bytes of non-English letters count as 128 and up. As signed
// values they would be negative, hence below the blank, and be refused.
bool IsControl(unsigned char character) {
    return character < ' ' || character == 0x7F;
}

/// Words joined by single dots. Letters of any script may stand in a word.
bool IsDottedWords(std::string_view text) {
    // "a.b" passes, while ".a", "a." and "a..b" fail. An @ is refused too, so "a@b@c" fails: its
    // mailbox would be "a@b".
    return !text.empty() && !text.starts_with('.') && !text.ends_with('.') && text.find("..") == text.npos &&
           text.find_first_of(R"( "(),:;<>@[\])") == text.npos;
}

/// Text between two marks, inside which a mark needs a backslash before it.
bool IsEnclosed(std::string_view text, char open, char close) {
    if (!text.starts_with(open))
        return false;
    std::size_t at = 1;
    // A backslash skips the character after it. "a\"b" with its outer quotes has 6 characters: the
    // steps go 1, 2, 4, 5 and stop on the closing quote at 5, the last place, so it passes.
    while (at < text.size() && text[at] != open && text[at] != close)
        at += text[at] == '\\' ? 2 : 1;
    // The position is compared first, which keeps the index in range when the loop ran off the
    // end. A lone opening mark fails here: 1 is not 0.
    return at == text.size() - 1 && text[at] == close;
}

} // namespace

bool MailingListScreen::IsValidEmail(std::string_view text) {
    // Splits at the last @, since a quoted mailbox may hold one itself.
    const std::size_t at = text.rfind('@');
    if (at == text.npos || std::ranges::any_of(text, IsControl))
        return false;
    const std::string_view mailbox = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDottedWords(mailbox) || IsEnclosed(mailbox, '"', '"')) &&
           (IsDottedWords(domain) || IsEnclosed(domain, '[', ']'));
}

void MailingListScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &MailingListScreen::OnGameDataFinishLoaded);
}

void MailingListScreen::OnFirstFrame() {
    ModalScreen::OnFirstFrame();
    m_ErrorText->Object().SetActive(false);
}

void MailingListScreen::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    if (!CPlayerData::m_ClaimedNewsletterGemReward || !CPlayerData::m_SubscribedEmail)
        return;
    SetAllActive({m_EmailButton, m_UGEmailButton}, false);
    SetAllActive({m_DevButton, m_UGDevButton}, true);
}

void MailingListScreen::OnOpenScreen() {
    ModalScreen::OnOpenScreen();
    // Each opening starts again from the saved name, dropping one typed here earlier. The typed
    // email is kept.
    m_PlayerName = CPlayerData::m_PlayerName;
    m_PlayerNameText->SetText(m_PlayerName);
    m_FieldGroup->SetActive(true);
    m_ConfirmScreenGroup->SetActive(false);
}

void MailingListScreen::PlayOpenSound() {
    SoundManager::PlayAudio("SFX_Popup");
}

void MailingListScreen::ConfirmButton() {
    PlayOpenSound();
    if (!SendMailChimp())
        return;
    m_ConfirmScreenGroup->SetActive(true);
    m_FieldGroup->SetActive(false);
    CorvelAnalytic::NewsletterSignUp(false);
}

bool MailingListScreen::SendMailChimp() {
    if (!IsValidEmail(m_Email)) {
        m_ErrorText->SetText(Tr("Invalid Email Address"));
        m_ErrorText->Object().SetActive(true);
        return false;
    }
    SendToMailChimp(m_Email, m_PlayerName);
    return true;
}

void MailingListScreen::SendToMailChimp(std::string_view email, std::string_view name) {
    // Set before the link is opened, because the failure callback clears it. In the other order a
    // failure could be overwritten.
    CPlayerData::m_SubscribedEmail = true;
    // The address in the settings must already have a query, as the first value is joined with &.
    // Encoding keeps an & or + in the typed text from changing the query.
    OpenLink(fmt::format("{}&EMAIL={}&FNAME={}&{}={}", Settings::GetText("newsletter.subscribe"), PercentEncode(email),
                         PercentEncode(name), Settings::GetText("newsletter.interestKey"), kInterestGroup),
             [screen = Handle<MailingListScreen>(*this)] {
                 // The callback can outlive the screen, so it holds a handle and tests it first.
                 if (screen)
                     screen->OnSignUpPageNotOpened();
             });
}

// Nobody signed up, so the panel takes back its thanks and asks again.
void MailingListScreen::OnSignUpPageNotOpened() {
    // Left set, this would let DeepLinkManager mark the reward as claimed without a sign-up.
    CPlayerData::m_SubscribedEmail = false;
    m_ErrorText->SetText(Tr("The sign-up page could not be opened on this device."));
    m_ErrorText->Object().SetActive(true);
    m_FieldGroup->SetActive(true);
    m_ConfirmScreenGroup->SetActive(false);
}

// Skips the address check, but marks the player as subscribed just as a real sign-up does.
void MailingListScreen::SendMailChimpTest() {
    SendToMailChimp("tester@example.org", "Tester");
}

void MailingListScreen::HowToClaimGems() {
    OpenPage("newsletter.guide");
}

void MailingListScreen::CloseAndGoHowTo() {
    CloseScreen();
    HowToClaimGems();
}

} // namespace ff
