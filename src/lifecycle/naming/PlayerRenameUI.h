// The name field: it asks for a name, checks it and registers it with the backend. A name that is taken gets a number.
#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Text.h"

#include <string>

namespace ff {

class Label;
class StartPlayerNameScreen;
struct CEventPlayer_WaitForKeyboardInput;
struct CFabEvent_UpdateDisplayNameStatus;

class PlayerRenameUI : public Component {
public:
    void OnEditNameButtonPress();
    void GenerateRandomName();

    Handle<Label> m_NameText;
    Handle<Label> m_ErrorText;
    /// Shown while the backend answers.
    Handle<SceneObject> m_UpdatingText;
    Handle<StartPlayerNameScreen> m_StartNameScreen;

    /// The keyboard or the backend has yet to answer.
    bool m_WaitingInput = false;
    /// The player has had the keyboard in front of them at least once, or found that there is none.
    bool m_WasEdited = false;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event);
    void CPlayer_OnWaitUpdateDisplayNameStatus(const CFabEvent_UpdateDisplayNameStatus& event);

    void Submit(std::string name);
    void Adopt();
    void ShowError(Text text);

    /// The name being set, which is also where the keyboard starts.
    std::string m_UpdatedName;
};

} // namespace ff
