/*
 * Checks how counted terms are parsed, how a plural rule picks a form, and how the shipped
 * translations and the lookup of terms use both. A catalogue is parsed from a literal or from a
 * language's .po file, its PluralForm turns a count into an index, and that index picks one of the
 * term's translations. The last test goes through the language set in Localisation, which is
 * shared state, so it sets English again at its end.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "lifecycle/settings/Languages.h"
#include "platform/Assets.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Localisation.h"
#include "platform/text/Text.h"

namespace ff {
namespace {

Catalogue ReadCatalogue(std::string_view code) {
    std::ifstream file{Assets::Path("assets/translations/" + std::string(code) + ".po")};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseCatalogue(text.str());
}

TEST(Plurals, ACountedTermTakesTheFormItsRuleNames) {
    // By this rule 1 takes form 0, anything else below 5 takes form 1, and the rest form 2, so 0
    // reads as "few". "Half" gives no text for its later forms and is left out of the plurals.
    const Catalogue catalogue = ParseCatalogue(
        "msgid \"\"\nmsgstr \"Language: xx\\nPlural-Forms: nplurals=3; plural=(n==1 ? 0 : n<5 ? 1 : 2);\\n\"\n\n"
        "msgid \"XXX pt\"\nmsgid_plural \"XXX pts\"\nmsgstr[0] \"one XXX\"\nmsgstr[1] \"few XXX\"\n"
        "msgstr[2] \"many XXX\"\n\nmsgid \"Half\"\nmsgid_plural \"Halves\"\nmsgstr[0] \"h\"\nmsgstr[1] \"\"\n");
    ASSERT_EQ(catalogue.plurals.count("XXX pt"), 1);
    const auto& forms = catalogue.plurals.at("XXX pt");
    for (const auto& [count, form] : {std::pair{1, "one XXX"}, {3, "few XXX"}, {7, "many XXX"}, {0, "few XXX"}})
        EXPECT_EQ(forms[catalogue.PluralForm(count)], form) << count;
    EXPECT_EQ(catalogue.terms.at("XXX pt"), "one XXX") << "asked for uncounted, it is the form for one";
    EXPECT_FALSE(catalogue.plurals.contains("Half")) << "a form is missing";
}

TEST(Plurals, RulesAreReadAsCWouldReadThem) {
    // For 111 the first half holds, as 111 % 10 is 1, but 111 % 100 is 11, so the whole is 0. The
    // chained choice groups from the right, as in C, and gives 2; grouped from the left it would
    // give 4. A division by zero or a rule that can't be read gives form 0.
    const struct {
        const char* rule;
        long long n;
        int form;
    } cases[] = {{"n != 1", 1, 0},
                 {"n != 1", 0, 1},
                 {"0", 5, 0},
                 {"(n > 1)", 1, 0},
                 {"n%10==1 && n%100!=11", 111, 0},
                 {"!(n<=2)", 2, 0},
                 {"1 ? 2 : 3 ? 4 : 5", 0, 2},
                 {"n >= 2 || n == 0", 0, 1},
                 {"n / 0", 3, 0},
                 {"n ==", 3, 0},
                 {"(n", 3, 0}};
    for (const auto& row : cases)
        EXPECT_EQ(EvaluatePluralRule(row.rule, row.n), row.form) << row.rule << " for " << row.n;
}

TEST(Plurals, EachLanguageCountsAsItsSpeakersDo) {
    // Each list of forms below lines up with these counts, position by position. The counts must
    // reach the highest form of each language, since the number of forms is worked out from them.
    constexpr long long kCounts[] = {0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111};
    using Forms = std::vector<int>;
    const Forms english{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const Forms oneUpToOne{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Round brackets make one zero for each count; braces would make a list of just two numbers.
    const Forms single(std::size(kCounts), 0);
    const std::map<std::string_view, Forms> expected{
        {"en", english},
        {"de", english},
        {"es", english},
        {"it", english},
        {"nl", english},
        {"fr", oneUpToOne},
        {"pt", oneUpToOne},
        {"hi", oneUpToOne},
        {"ja", single},
        {"ko", single},
        {"th", single},
        {"zh-CN", single},
        {"zh-TW", single},
        {"ru", {2, 0, 1, 1, 2, 2, 0, 1, 2, 0, 2}},
        {"ar", {0, 1, 2, 3, 3, 4, 4, 4, 4, 5, 4}},
    };
    // With the sizes equal and at() throwing for a code that isn't listed, a language can't be
    // added without its forms being written here.
    ASSERT_EQ(expected.size(), kLanguages.size());
    for (const Language& language : kLanguages) {
        const Catalogue catalogue = ReadCatalogue(language.code);
        Forms forms;
        for (const long long count : kCounts)
            forms.push_back(catalogue.PluralForm(count));
        EXPECT_EQ(forms, expected.at(language.code)) << language.code;
        // Forms count from 0, so the highest plus one is their number: 3 for Russian and 6 for
        // Arabic.
        const int formCount = *std::ranges::max_element(expected.at(language.code)) + 1;
        for (const auto& [term, translations] : catalogue.plurals) {
            EXPECT_EQ(static_cast<int>(translations.size()), formCount) << language.code << ": " << term;
            EXPECT_EQ(catalogue.terms.at(term), translations[catalogue.PluralForm(1)]) << "uncounted reads as one";
        }
    }
}

TEST(Plurals, ATargetReadsAsEnglishCountsIt) {
    Localisation::SetLanguage("en");
    EXPECT_EQ(TrN("Upgrade Shelf XXX time", "Upgrade Shelf XXX times", 1).With("XXX", 1).Str(), "Upgrade Shelf 1 time");
    EXPECT_EQ(TrN("Upgrade Shelf XXX time", "Upgrade Shelf XXX times", 3).With("XXX", 3).Str(),
              "Upgrade Shelf 3 times");
    Localisation::SetLanguage("ru");
    // XXX is left unfilled on purpose: the two texts can then differ by their form alone.
    EXPECT_NE(TrN("XXX pt", "XXX pts", 2).Str(), TrN("XXX pt", "XXX pts", 5).Str()) << "2 and 5 take other forms";
    Localisation::SetLanguage("en");
}

} // namespace
} // namespace ff
