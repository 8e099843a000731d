// The size that a picture's text declares, read without parsing the document: for a host whose pictures are parsed
// somewhere else, and asked for their size before.

#include "host/render/SvgLibrary.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace ff::host {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

/// The characters of a number in the view box; its size's have no sign.
bool IsNumberPart(char c, bool isSigned) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || (isSigned && c == '-');
}

/// Reads forward through an attribute's text, each step false where the text differs.
class Reader {
public:
    Reader(std::string_view text, std::size_t at) : m_Text(text), m_At(at) {}

    void SkipSpace() {
        while (m_At < m_Text.size() && IsSpace(m_Text[m_At]))
            ++m_At;
    }
    bool Take(char wanted) {
        if (m_At >= m_Text.size() || m_Text[m_At] != wanted)
            return false;
        ++m_At;
        return true;
    }
    bool TakeQuote() { return Take('"') || Take('\''); }
    /// `name`, white space, "=", white space, a quote and white space: where the attribute's value starts.
    bool TakeOpening(std::string_view name) {
        if (m_Text.substr(m_At, name.size()) != name)
            return false;
        m_At += name.size();
        SkipSpace();
        if (!Take('='))
            return false;
        SkipSpace();
        if (!TakeQuote())
            return false;
        SkipSpace();
        return true;
    }
    /// The characters of a number, as many as there are in a row; empty if none.
    std::string_view TakeNumber(bool isSigned) {
        const std::size_t start = m_At;
        while (m_At < m_Text.size() && IsNumberPart(m_Text[m_At], isSigned))
            ++m_At;
        return m_Text.substr(start, m_At - start);
    }
    /// White space and commas, at least one.
    bool TakeSeparator() {
        const std::size_t start = m_At;
        while (m_At < m_Text.size() && (IsSpace(m_Text[m_At]) || m_Text[m_At] == ','))
            ++m_At;
        return m_At > start;
    }

private:
    std::string_view m_Text;
    std::size_t m_At;
};

/// From viewBox="x y width height": the width and height, as they are written.
std::optional<std::pair<std::string_view, std::string_view>> ViewBoxAt(std::string_view root, std::size_t at) {
    Reader reader(root, at);
    if (!reader.TakeOpening("viewBox") || reader.TakeNumber(true).empty() || !reader.TakeSeparator() ||
        reader.TakeNumber(true).empty() || !reader.TakeSeparator())
        return std::nullopt;
    const std::string_view width = reader.TakeNumber(false);
    if (width.empty() || !reader.TakeSeparator())
        return std::nullopt;
    const std::string_view height = reader.TakeNumber(false);
    if (height.empty())
        return std::nullopt;
    return std::pair{width, height};
}

/// The first view box of the root element that reads as one.
std::optional<std::pair<std::string_view, std::string_view>> FindViewBox(std::string_view root) {
    for (std::size_t at = root.find("viewBox"); at != std::string_view::npos; at = root.find("viewBox", at + 1))
        if (const auto found = ViewBoxAt(root, at))
            return found;
    return std::nullopt;
}

/// The value of the first attribute `name` that starts with a number, after white space: "width" and not
/// "stroke-width".
std::optional<std::string_view> FindLength(std::string_view root, std::string_view name) {
    for (std::size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
        if (at == 0 || !IsSpace(root[at - 1]))
            continue;
        Reader reader(root, at);
        if (!reader.TakeOpening(name))
            continue;
        if (const std::string_view number = reader.TakeNumber(false); !number.empty())
            return number;
    }
    return std::nullopt;
}

/// As much of the text as reads as a number, as C's own reading has it; nothing if none does or it is out of range.
std::optional<float> ReadNumber(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (end == copy.c_str() || errno == ERANGE)
        return std::nullopt;
    return value;
}

} // namespace

glm::vec2 SvgSizeOf(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos)
        return glm::vec2(kStandInSize);
    const std::string_view root = text.substr(start, text.find('>', start) - start);
    std::optional<float> width, height;
    if (const auto viewBox = FindViewBox(root)) {
        width = ReadNumber(viewBox->first);
        height = ReadNumber(viewBox->second);
    } else if (const auto widthText = FindLength(root, "width")) {
        if (const auto heightText = FindLength(root, "height")) {
            width = ReadNumber(*widthText);
            height = ReadNumber(*heightText);
        }
    }
    if (width && height && *width > 0 && *height > 0)
        return {*width, *height};
    return glm::vec2(kStandInSize);
}

} // namespace ff::host
