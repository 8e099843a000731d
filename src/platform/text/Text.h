// What a label shows. A text keeps its terms, so it reads in whichever language is current when it is shown.
//
//     label.SetText(Tr("Sell XXX YYY").With("XXX", count).With("YYY", item.GetName()) + "!");
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ff {

class Text {
public:
    Text() = default;
    /// Plain: shown as it is, whatever it contains.
    Text(std::string plain);
    Text(const char* plain) : Text(std::string(plain)) {}
    Text(std::string_view plain) : Text(std::string(plain)) {}
    static Text Number(long long value) { return std::to_string(value); }

    /// Replaces every `placeholder` after translation.
    Text With(std::string_view placeholder, Text value) const;
    Text With(std::string_view placeholder, int value) const { return With(placeholder, Number(value)); }
    friend Text operator+(Text left, Text right);

    /// UTF-8, in the current language.
    std::string Str() const;

private:
    friend Text Tr(std::string_view term);
    friend Text TrN(std::string_view singular, std::string_view plural, long long count);
    struct Node;
    explicit Text(std::shared_ptr<const Node> node);

    std::shared_ptr<const Node> m_Node;
};

/// The translation of a term. A term is its own English wording.
Text Tr(std::string_view term);

/// The form of a counted term that goes with `count`, such as "XXX pt" or "XXX pts". Its singular is its key.
Text TrN(std::string_view singular, std::string_view plural, long long count);

/// Marks a literal as a term for the catalogues where it is stored now and passed to `Tr` later.
constexpr const char* Term(const char* term) {
    return term;
}

/// A counted term, stored now and passed to `TrN` later.
struct CountedTerm {
    const char* singular;
    const char* plural;

    Text For(long long count) const { return TrN(singular, plural, count); }
};

constexpr CountedTerm TermN(const char* singular, const char* plural) {
    return {singular, plural};
}

} // namespace ff
