// Asks for the game-services profile to sign in to: its name, and its password, which the player chooses on the
// first sign-in and types on the next device. Opens whenever the sign-in asks, again with the reason if the backend
// turned the last answer away.
#pragma once

#include "platform/backend/GameServices.h"
#include "platform/scene/Component.h"
#include "platform/text/Text.h"

#include <string>

namespace ff {

class Label;
struct CEventPlayer_WaitForKeyboardInput;

class ProfileSignInScreen final : public Component {
public:
    /// In UTF-16 units, as the keyboard counts them: at most three bytes each, within the 6 to 128 bytes that the
    /// backend takes.
    static constexpr int kLongestName = 32;
    static constexpr int kShortestPassword = 6;
    static constexpr int kLongestPassword = 40;

    void Open(const std::string& name, EProfileRefusal refusal);
    void OnPressName();
    void OnPressPassword();
    void OnPressSignIn() { Submit(false); }
    void OnPressNewProfile() { Submit(true); }
    void OnPressClose();

    Handle<SceneObject> m_Group;
    Handle<Label> m_NameText;
    Handle<Label> m_PasswordText;
    Handle<Label> m_ErrorText;

private:
    enum class EField { None, Name, Password };

    void OnActivated() override;
    void CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
    void Edit(EField field);
    void Submit(bool isNew);
    void ShowError(Text text);
    void ShowFields();

    std::string m_Name;
    std::string m_Password;
    EField m_Editing = EField::None;
};

} // namespace ff
