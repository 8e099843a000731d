/*
 * Opens the keyboard for one request, polls it in each frame, and queues the text as an event once
 * the keyboard has gone. The waiting flag ties the methods together: it bars a second request
 * while one is open, and lets each request be answered at most once.
 */
#include "shell/input/TouchKeyboardManager.h"

#include "core/events/InputEvents.h"
#include "platform/input/Keyboard.h"

#include <algorithm>
#include <string>

namespace ff {
namespace {

constexpr int kDefaultMaxLength = 1000;

bool IsSeparator(char character) {
    return character == '_' || character == ',' || character == '`';
}

} // namespace

bool TouchKeyboardManager::StartInput(std::string_view startText, int maxLength, bool isHidden,
                                      bool doSpecialCharacterCheck) {
    // The instance watches the keyboard, so it has to exist.
    if (m_IsWaitingInput || !Instance())
        return false;
    m_DoSpecialCharacterCheck = doSpecialCharacterCheck;
    m_IsWaitingInput = Keyboard::Open(std::string(startText), isHidden, maxLength == 0 ? kDefaultMaxLength : maxLength);
    return m_IsWaitingInput;
}

void TouchKeyboardManager::CancelInput() {
    // With the flag down, OnFrame no longer looks at the keyboard and queues nothing.
    m_IsWaitingInput = false;
    Keyboard::Finish(EKeyboardStatus::Cancelled);
}

void TouchKeyboardManager::OnFrame() {
    if (!m_IsWaitingInput || Keyboard::IsVisible())
        return;
    m_IsWaitingInput = false;
    std::string answer = Keyboard::Status() == EKeyboardStatus::Cancelled ? "" : Keyboard::Content();
    // With the check on, "a_b,c" arrives as "a b c".
    if (m_DoSpecialCharacterCheck)
        std::ranges::replace_if(answer, IsSeparator, ' ');
    CEventManager::QueueEvent(CEventPlayer_WaitForKeyboardInput(std::move(answer)));
}

} // namespace ff
