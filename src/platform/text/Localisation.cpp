/*
 * Holds the current language, its catalogue and the terms found missing in one `State`, which is
 * loaded on first use from the remembered preference. That happens once, so a preference that is
 * loaded later goes unnoticed here. `SetLanguage` replaces the whole state, which also empties the
 * set of missing terms, and raises the revision. Lookups fall back to the wording they were given
 * when the catalogue has none.
 */
#include "platform/text/Localisation.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Catalogue.h"

namespace ff {

namespace {

constexpr const char* kPreference = "Language";
constexpr const char* kEnglish = "en";

struct State {
    std::string language;
    Catalogue catalogue;
    std::set<std::string> untranslated;
};

int g_Revision = 0;
std::set<std::string, std::less<>> g_Names;

/// The code becomes part of a path, and may come from an edited preference file.
bool IsLanguageCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

State Load(std::string_view code) {
    // A code such as "../x" fails the test and gives English.
    State state{std::string(IsLanguageCode(code) ? code : kEnglish)};
    const auto path = Assets::Path("assets/translations/" + state.language + ".po");
    if (const std::optional<std::string> text = ReadWholeFile(path)) {
        state.catalogue = ParseCatalogue(*text);
    } else if (state.language != kEnglish) {
        // English needs no catalogue, as its terms are their own wording.
        Log::Warning("No catalogue at {}", path.string());
    }
    return state;
}

State& Current() {
    static State state = Load(Preferences::GetString(kPreference, kEnglish));
    return state;
}

} // namespace

const std::string& Localisation::Language() {
    return Current().language;
}

void Localisation::SetLanguage(std::string_view code) {
    Current() = Load(code);
    ++g_Revision;
    // Stores the language that was loaded and not `code`, which may have been turned down.
    Preferences::SetString(kPreference, Language());
}

bool Localisation::IsRightToLeft() {
    return Language() == "ar";
}

int Localisation::Revision() {
    return g_Revision;
}

std::string Localisation::Translate(std::string_view term) {
    State& state = Current();
    if (const auto found = state.catalogue.terms.find(term); found != state.catalogue.terms.end())
        return found->second;
    if (state.language != kEnglish && !term.empty() && !g_Names.contains(term))
        state.untranslated.emplace(term);
    return std::string(term);
}

std::string Localisation::TranslateCounted(std::string_view singular, std::string_view plural, long long count) {
    State& state = Current();
    if (const auto found = state.catalogue.plurals.find(singular); found != state.catalogue.plurals.end()) {
        const std::vector<std::string>& forms = found->second;
        // The bound keeps the index within the list: if the rule gives 2 for an entry with two
        // forms, the last one, at 1, is taken.
        return forms[std::min<std::size_t>(static_cast<std::size_t>(state.catalogue.PluralForm(count)),
                                           forms.size() - 1)];
    }
    if (state.language != kEnglish && !singular.empty())
        state.untranslated.emplace(singular);
    // English's own rule: 1 takes the singular, 0 and 5 the plural.
    return std::string(count == 1 ? singular : plural);
}

void Localisation::MarkAsName(std::string_view term) {
    g_Names.emplace(term);
}

const std::set<std::string>& Localisation::Untranslated() {
    return Current().untranslated;
}

} // namespace ff
