// The on-screen keyboard: one line of text that the game asks for and the player edits.
#pragma once

#include <string>
#include <string_view>

namespace ff {

enum class EKeyboardStatus { Closed, Visible, Done, Cancelled, LostFocus };

class Keyboard {
public:
    /// False if the device has no keyboard to show. `maxLength` is in UTF-16 units; 0 means no limit.
    static bool Open(std::string startText, bool isHidden, int maxLength = 0);
    static EKeyboardStatus Status();
    static bool IsVisible() { return Status() == EKeyboardStatus::Visible; }
    /// Whether the text is a secret, to be shown as dots.
    static bool IsHidden();
    /// It stays readable after the keyboard has gone.
    static const std::string& Content();

    /// Ends a visible keyboard with that status.
    static void Finish(EKeyboardStatus status);
    static void SetContent(std::string_view text);
    /// Types characters; '\b' deletes one and '\n' is "done".
    static void Type(std::string_view characters);
    static void SetAvailable(bool isAvailable);
};

} // namespace ff
