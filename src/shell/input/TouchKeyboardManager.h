// Asks the player for one line of text, one request at a time.
//
//     if (TouchKeyboardManager::StartInput("", 30, false, true))
//         CEventManager::AddListener(this, &Form::OnWaitForKeyboardInput); // It removes itself.
#pragma once

#include "core/CSingleton.h"

#include <string_view>

namespace ff {

class TouchKeyboardManager final : public CSingleton<TouchKeyboardManager> {
public:
    /// False if a request is open already or there is no keyboard. Otherwise one `CEventPlayer_WaitForKeyboardInput`
    /// follows, empty if the player cancels. `maxLength` is in UTF-16 units, and 0 allows a thousand. The check turns
    /// the characters that separate fields in the backend's texts into blanks.
    static bool StartInput(std::string_view startText, int maxLength, bool isHidden, bool doSpecialCharacterCheck);
    /// Closes the request without an answer.
    static void CancelInput();

private:
    void OnFrame() override;

    static inline bool m_IsWaitingInput = false;
    static inline bool m_DoSpecialCharacterCheck = true;
};

} // namespace ff
