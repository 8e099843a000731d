// The translations of one language, read from the text of a gettext .po file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct Catalogue {
    /// Term to translation: a plural entry gives its form for one. Terms with an empty translation are left out.
    std::map<std::string, std::string, std::less<>> terms;
    /// A counted term, by its singular, to its forms in the order that the plural rule numbers them.
    std::map<std::string, std::vector<std::string>, std::less<>> plurals;
    /// The header's "plural=" expression, in the C of gettext; English's when the header has none.
    std::string pluralRule = "n != 1";

    /// Which of a counted term's forms goes with `count`.
    int PluralForm(long long count) const;
};

Catalogue ParseCatalogue(std::string_view poText);

/// The value of a gettext plural expression for `n`; 0 where it can't be read.
int EvaluatePluralRule(std::string_view rule, long long n);

} // namespace ff
