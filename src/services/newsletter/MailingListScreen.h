// The newsletter form. It only opens the list's page with the two values filled in; the reward comes from the backend,
// which the next save asks for it.
#pragma once

#include "shell/screens/ModalScreen.h"

#include <string>
#include <string_view>

namespace ff {

class Label;
struct CEventPlayer_GameDataFinishLoaded;

class MailingListScreen final : public ModalScreen {
public:
    MailingListScreen() { m_CloseIfScreenOpened = false; }

    void ConfirmButton();
    /// Subscribes with what was typed, or shows the error line and returns false.
    bool SendMailChimp();
    void SendToMailChimp(std::string_view email, std::string_view name);
    void SendMailChimpTest();
    /// A bare address only: no display name, comment or surrounding blanks.
    static bool IsValidEmail(std::string_view text);

    void UpdateEmail(std::string email) { m_Email = std::move(email); }
    void UpdateName(std::string name) { m_PlayerName = std::move(name); }
    void HowToClaimGems();
    void CloseAndGoHowTo();

    Handle<SceneObject> m_FieldGroup, m_ConfirmScreenGroup;
    Handle<Label> m_PlayerNameText, m_ErrorText;
    /// The ways in, from the settings and from the gem shop, and what stands there once the reward is claimed.
    Handle<SceneObject> m_EmailButton, m_UGEmailButton;
    Handle<SceneObject> m_DevButton, m_UGDevButton;

private:
    void OnSignUpPageNotOpened();
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnOpenScreen() override;
    void PlayOpenSound() override;
    void PlayCloseSound() override { PlayOpenSound(); }
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);

    std::string m_Email;
    std::string m_PlayerName;
};

} // namespace ff
