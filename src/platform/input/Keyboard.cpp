/*
 * Keeps the one request for on-screen text: its status, its length limit and its content. Open
 * starts it, Type and SetContent edit it while it is visible, and Finish ends it.
 */
#include "platform/input/Keyboard.h"

#include "platform/Numeric.h"
#include "platform/text/Utf8.h"

namespace ff {

namespace {

struct Request {
    EKeyboardStatus status = EKeyboardStatus::Closed;
    bool isHidden = false;
    int maxLength = kIntMax;
    std::string content;
};

Request g_Request;
bool g_IsAvailable = true;

} // namespace

bool Keyboard::Open(std::string startText, bool isHidden, int maxLength) {
    if (!g_IsAvailable)
        return false;
    g_Request = {EKeyboardStatus::Visible, isHidden, maxLength > 0 ? maxLength : kIntMax};
    // Has to follow the assignment above, since SetContent ignores a keyboard that isn't visible.
    // The start text is cut to the limit too.
    SetContent(startText);
    return true;
}

EKeyboardStatus Keyboard::Status() {
    return g_Request.status;
}

bool Keyboard::IsHidden() {
    return g_Request.isHidden;
}

const std::string& Keyboard::Content() {
    return g_Request.content;
}

void Keyboard::Finish(EKeyboardStatus status) {
    // The first ending stands; a later one doesn't replace it.
    if (IsVisible())
        g_Request.status = status;
}

void Keyboard::SetContent(std::string_view text) {
    if (IsVisible())
        g_Request.content = CutToUtf16Length(text, g_Request.maxLength);
}

void Keyboard::Type(std::string_view characters) {
    while (!characters.empty()) {
        // Splits at the control characters: "ab\b\n" appends "ab", deletes the b, then finishes
        // with "a".
        const std::string_view run = characters.substr(0, characters.find_first_of("\b\n"));
        if (!run.empty())
            SetContent(Content() + std::string(run));
        else if (characters.front() == '\b')
            SetContent(WithoutLastCharacter(Content()));
        else
            Finish(EKeyboardStatus::Done);
        characters.remove_prefix(run.empty() ? 1 : run.size());
    }
}

void Keyboard::SetAvailable(bool isAvailable) {
    // This affects the next Open; a keyboard already visible stays so.
    g_IsAvailable = isAvailable;
}

} // namespace ff
