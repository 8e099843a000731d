/*
 * Turns the text of a .po file into lookup tables and works out which plural form goes with a
 * number. `ParseCatalogue` goes line by line, gathers the strings of an entry and files it when
 * the next `msgid` or the end of the text comes. The entry with an empty term is the header and
 * supplies the plural rule, which has to be known before the counted entries are filed.
 * `RuleReader` evaluates that rule straight from its text at every call, with a method for each
 * level of precedence.
 */
#include "platform/text/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace ff {

namespace {

/// What stands between the line's quotation marks, unescaped.
std::string Unquote(std::string_view line) {
    std::string text;
    // The last mark on the line closes the text, so an escaped one before it stays part of the
    // text.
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

/// "nplurals=3; plural=(n%10==1 ? 0 : 1);" gives "(n%10==1 ? 0 : 1)".
std::optional<std::string> PluralRuleOf(std::string_view header) {
    // This doesn't match inside "nplurals=", where an s stands before the equals sign.
    constexpr std::string_view kKey = "plural=";
    const std::size_t line = header.find("Plural-Forms:");
    if (line == std::string_view::npos)
        return std::nullopt;
    const std::size_t start = header.find(kKey, line);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = header.find_first_of(";\n", start);
    return std::string(header.substr(start + kKey.size(), end - start - kKey.size()));
}

/// A plural expression read by descent, from the loosest operator to the tightest.
class RuleReader {
public:
    RuleReader(std::string_view rule, long long n) : m_Rule(rule), m_N(n) {}

    // Anything left over after the expression makes the rule unreadable: "n != 1 x" gives nothing.
    std::optional<long long> Read() {
        const long long value = Choice();
        Skip();
        if (m_IsBroken || m_At != m_Rule.size())
            return std::nullopt;
        return value;
    }

private:
    long long Choice() {
        const long long condition = Or();
        if (!Take("?"))
            return condition;
        // Both branches are read whichever is chosen, because reading is what moves `m_At` past
        // them. The second may be a choice itself, so a chain of them groups to the right.
        const long long chosen = Choice();
        if (!Take(":"))
            m_IsBroken = true;
        const long long otherwise = Choice();
        return condition != 0 ? chosen : otherwise;
    }

    long long Or() {
        long long value = And();
        // `And` has to run even if the value is already true, or its text would be left unread.
        // That is why this is | and not ||.
        while (Take("||"))
            value = (And() != 0) | (value != 0);
        return value;
    }

    long long And() {
        long long value = Equality();
        while (Take("&&"))
            value = (Equality() != 0) & (value != 0);
        return value;
    }

    long long Equality() {
        long long value = Order();
        for (;;) {
            if (Take("=="))
                value = value == Order();
            else if (Take("!="))
                value = value != Order();
            else
                return value;
        }
    }

    long long Order() {
        long long value = Product();
        for (;;) {
            if (Take("<="))
                value = value <= Product();
            else if (Take(">="))
                value = value >= Product();
            else if (Take("<"))
                value = value < Product();
            else if (Take(">"))
                value = value > Product();
            else
                return value;
        }
    }

    long long Product() {
        long long value = Single();
        for (;;) {
            const bool isRemainder = Take("%");
            if (!isRemainder && !Take("/"))
                return value;
            const long long divisor = Single();
            // A division by zero is undefined, so it makes the whole rule unreadable, even in a
            // branch that isn't chosen.
            if (divisor == 0) {
                m_IsBroken = true;
                return 0;
            }
            value = isRemainder ? value % divisor : value / divisor;
        }
    }

    long long Single() {
        if (Take("!"))
            return Single() == 0;
        if (Take("(")) {
            const long long value = Choice();
            if (!Take(")"))
                m_IsBroken = true;
            return value;
        }
        if (Take("n"))
            return m_N;
        Skip();
        long long number = 0;
        // Where no number stands, `end` is where the reading began, so `m_At` stays put and the
        // value is 0. The mark then makes `Read` give nothing.
        const auto [end, error] = std::from_chars(m_Rule.data() + m_At, m_Rule.data() + m_Rule.size(), number);
        if (error != std::errc())
            m_IsBroken = true;
        m_At = static_cast<std::size_t>(end - m_Rule.data());
        return number;
    }

    void Skip() {
        while (m_At < m_Rule.size() && std::isspace(static_cast<unsigned char>(m_Rule[m_At])))
            ++m_At;
    }

    /// Takes `token` if it comes next, but not "!" of "!=" nor "<" of "<=".
    bool Take(std::string_view token) {
        Skip();
        if (m_Rule.substr(m_At, token.size()) != token)
            return false;
        const char after = m_At + token.size() < m_Rule.size() ? m_Rule[m_At + token.size()] : '\0';
        if ((token == "!" || token == "<" || token == ">") && after == '=')
            return false;
        m_At += token.size();
        return true;
    }

    std::string_view m_Rule;
    long long m_N;
    std::size_t m_At = 0;
    bool m_IsBroken = false;
};

} // namespace

// With the rule "(n%10==1 ? 0 : 1)", 21 leaves 1 and gives form 0, while 12 leaves 2 and gives
// form 1.
int EvaluatePluralRule(std::string_view rule, long long n) {
    const std::optional<long long> form = RuleReader(rule, n).Read();
    return form && *form >= 0 ? static_cast<int>(*form) : 0;
}

int Catalogue::PluralForm(long long count) const {
    return EvaluatePluralRule(pluralRule, count);
}

Catalogue ParseCatalogue(std::string_view poText) {
    Catalogue catalogue;
    std::string term;
    std::string plural;
    bool isPlural = false;
    std::vector<std::string> forms;
    // The string that a line of nothing but quoted text adds to, as a long text may be split over
    // several lines.
    std::string* continued = &term;
    const auto finishEntry = [&] {
        if (term.empty() && !forms.empty()) {
            if (auto rule = PluralRuleOf(forms.front()))
                catalogue.pluralRule = std::move(*rule);
        } else if (isPlural) {
            // `none_of` is true of an empty list, hence the second test. A single empty form
            // leaves out the whole entry.
            const bool isTranslated = std::ranges::none_of(forms, &std::string::empty) && !forms.empty();
            if (isTranslated) {
                // Under "n==0 ? 0 : n==1 ? 1 : 2" the form for one is the second, not the first.
                // The bound covers an entry with fewer forms than the rule numbers.
                const auto one = std::min(static_cast<std::size_t>(catalogue.PluralForm(1)), forms.size() - 1);
                catalogue.terms[term] = forms[one];
                catalogue.plurals[term] = forms;
            }
        } else if (!forms.empty() && !forms.front().empty()) {
            catalogue.terms[term] = forms.front();
        }
        term.clear();
        plural.clear();
        forms.clear();
        isPlural = false;
    };

    bool hasEntry = false;
    while (!poText.empty()) {
        const std::string_view line = poText.substr(0, poText.find('\n'));
        poText.remove_prefix(std::min(line.size() + 1, poText.size()));
        if (line.starts_with("msgid ")) {
            if (hasEntry)
                finishEntry();
            hasEntry = true;
            continued = &term;
        } else if (line.starts_with("msgid_plural ")) {
            isPlural = true;
            continued = &plural;
        } else if (line.starts_with("msgstr")) {
            // Adding a form may move the others in memory, so the pointer is taken anew from the
            // one just added.
            continued = &forms.emplace_back();
        } else if (!line.starts_with('"')) {
            continue;
        }
        *continued += Unquote(line);
    }
    if (hasEntry)
        finishEntry();
    return catalogue;
}

} // namespace ff
