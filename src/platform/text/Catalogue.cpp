#include "platform/text/Catalogue.h"

#include <algorithm>

namespace ff {

namespace {

/// What stands between the line's quotation marks, unescaped.
std::string Unquote(std::string_view line) {
    std::string text;
    const std::size_t end = line.rfind('"');
    if (end == std::string_view::npos)
        return text;
    for (std::size_t i = line.find('"') + 1; i < end; ++i) {
        const bool isEscaped = line[i] == '\\';
        const char character = line[isEscaped ? ++i : i];
        text += isEscaped && character == 'n' ? '\n' : character;
    }
    return text;
}

} // namespace

Catalogue ParseCatalogue(std::string_view poText) {
    Catalogue catalogue;
    std::string term;
    std::string translation;
    std::string* continued = &term;
    const auto finishEntry = [&] {
        if (!term.empty() && !translation.empty())
            catalogue[term] = translation;
        term.clear();
        translation.clear();
    };

    while (!poText.empty()) {
        const std::string_view line = poText.substr(0, poText.find('\n'));
        poText.remove_prefix(std::min(line.size() + 1, poText.size()));
        if (line.starts_with("msgid ")) {
            finishEntry();
            continued = &term;
        } else if (line.starts_with("msgstr ")) {
            continued = &translation;
        } else if (!line.starts_with('"')) {
            continue;
        }
        *continued += Unquote(line);
    }
    finishEntry();
    return catalogue;
}

} // namespace ff
