/*
 * Decodes UTF-8 strictly into code points, drops or evens out the blanks and hidden characters,
 * composes what is left and encodes it again; text that doesn't decode ends this early with no
 * result. Filtering comes before composing, so that a hidden character between a letter and its
 * mark can't keep the two apart. Composing takes the characters apart, sorts their marks, then
 * joins pairs from left to right. The lookups are binary searches, so the Unicode tables must stay
 * sorted by the keys searched here.
 */
#include "server/rules/NormalName.h"

#include "server/rules/UnicodeTables.h"

#include <algorithm>
#include <vector>

namespace ff::server {
namespace {

using namespace unicode;

// Hangul syllables are made of their letters by arithmetic, not by table.
constexpr char32_t kSyllableFirst = 0xAC00, kLeadFirst = 0x1100, kVowelFirst = 0x1161, kTrailFirst = 0x11A7;
// The 28 trails count "no trail" as the first, so kTrailFirst itself stands for none and the
// letters begin one after it: 19 * 21 * 28 = 11172.
constexpr char32_t kLeadCount = 19, kVowelCount = 21, kTrailCount = 28, kSyllableCount = 11172;
constexpr char32_t kLastCode = 0x10FFFF;

/// The first entry of a sorted table whose key is not below `key`. The page's standard library lacks the ranges'
/// binary search.
template <class Table, class Key, class KeyOf>
auto FirstNotBelow(const Table& table, const Key& key, KeyOf keyOf) {
    // May be the table's end or an entry with a greater key, so callers check for both.
    return std::partition_point(std::begin(table), std::end(table),
                                [&](const auto& entry) { return keyOf(entry) < key; });
}

std::optional<std::u32string> Decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's high bits tell the length; 0 marks a byte that can't begin a character,
        // such as a stray continuation byte.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Must come before the loop below, which reads `length` bytes without looking at the
        // text's end.
        if (length == 0 || at + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        // Keeps the lead's payload bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
        for (int index = 1; index < length; ++index) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(index)]);
            if ((next & 0xC0U) != 0x80U)
                return std::nullopt;
            code = (code << 6) | (next & 0x3FU);
        }
        // The least code that needs each length, indexed by it. C0 AF would decode to 0x2F, below
        // 0x80, and is refused, so that a character has one spelling in bytes.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kLeast[length] || code > kLastCode || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt; // Overlong, out of range, or half of a surrogate pair.
        codes.push_back(code);
        at += static_cast<std::size_t>(length);
    }
    return codes;
}

// Checks no code: it relies on Decode having refused surrogates and codes that are out of range.
std::string Encode(const std::u32string& codes) {
    std::string text;
    for (const char32_t code : codes) {
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return text;
}

bool IsIn(std::span<const CodeRange> ranges, char32_t code) {
    // The range before the first one that starts past `code` is the only one that can hold it, as
    // long as ranges are sorted and don't overlap.
    const auto found = std::ranges::upper_bound(ranges, code, {}, &CodeRange::first);
    return found != ranges.begin() && code <= std::prev(found)->last;
}

// A character without an entry has class 0, which makes it a starter.
int CombiningOf(char32_t code) {
    const auto found = FirstNotBelow(kCombiningClasses, code, [](const CombiningClass& entry) { return entry.code; });
    return found != kCombiningClasses.end() && found->code == code ? found->combining : 0;
}

void Decompose(char32_t code, std::u32string& out) {
    // For 0xD55C the index is 10588: lead 18, vowel 0 and trail 4, so 0x1112, 0x1161, 0x11AB.
    if (code >= kSyllableFirst && code < kSyllableFirst + kSyllableCount) {
        const char32_t index = code - kSyllableFirst;
        out += static_cast<char32_t>(kLeadFirst + index / (kVowelCount * kTrailCount));
        out += static_cast<char32_t>(kVowelFirst + index % (kVowelCount * kTrailCount) / kTrailCount);
        if (const char32_t trail = index % kTrailCount; trail != 0)
            out += static_cast<char32_t>(kTrailFirst + trail);
        return;
    }
    const auto found = FirstNotBelow(kDecompositions, code, [](const Decomposition& entry) { return entry.code; });
    if (found == kDecompositions.end() || found->code != code) {
        out += code;
        return;
    }
    // Either part may have an entry of its own, hence the recursion; a `second` of 0 means that
    // the character maps to a single one.
    Decompose(found->first, out);
    if (found->second != 0)
        Decompose(found->second, out);
}

/// The character that two compose into, or 0.
char32_t Compose(char32_t first, char32_t second) {
    if (first >= kLeadFirst && first < kLeadFirst + kLeadCount && second >= kVowelFirst &&
        second < kVowelFirst + kVowelCount)
        return kSyllableFirst + ((first - kLeadFirst) * kVowelCount + second - kVowelFirst) * kTrailCount;
    // Only a syllable without a trail takes one: 0xAC00 and 0x11A8 make 0xAC01, which takes no
    // more.
    if (first >= kSyllableFirst && first < kSyllableFirst + kSyllableCount &&
        (first - kSyllableFirst) % kTrailCount == 0 && second > kTrailFirst && second < kTrailFirst + kTrailCount)
        return first + (second - kTrailFirst);
    const auto found = FirstNotBelow(kCompositions, std::pair(first, second),
                                     [](const Composition& entry) { return std::pair(entry.first, entry.second); });
    return found != kCompositions.end() && found->first == first && found->second == second ? found->code : 0;
}

/// Unicode's normal form C: decomposed, its marks in their canonical order, composed again.
std::u32string Composed(const std::u32string& codes) {
    std::u32string decomposed;
    for (const char32_t code : codes)
        Decompose(code, decomposed);
    // Runs of marks are sorted by their class, stably.
    for (std::size_t start = 0; start < decomposed.size();) {
        std::size_t end = start;
        while (end < decomposed.size() && CombiningOf(decomposed[end]) != 0)
            ++end;
        // Empty when a starter stands at `start`, which is then stepped over. Marks of one class
        // keep their order, since it can change how they look.
        std::stable_sort(decomposed.begin() + static_cast<std::ptrdiff_t>(start),
                         decomposed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char32_t a, char32_t b) { return CombiningOf(a) < CombiningOf(b); });
        start = end + 1;
    }
    std::u32string composed;
    std::size_t starter = std::u32string::npos;
    // The class of the last mark left standing after the starter, or -1 when nothing stands
    // between. A joined mark doesn't count, so the next may join too.
    int lastClass = -1;
    for (const char32_t code : decomposed) {
        const int combining = CombiningOf(code);
        // A mark composes with the last starter unless a mark of the same or a higher class stands between them.
        const bool isBlocked = lastClass != -1 && (lastClass >= combining || lastClass == 0);
        if (starter != std::u32string::npos && !isBlocked) {
            if (const char32_t both = Compose(composed[starter], code); both != 0) {
                composed[starter] = both;
                continue;
            }
        }
        if (combining == 0) {
            // The index that `code` gets when it is appended below.
            starter = composed.size();
            lastClass = -1;
        } else {
            lastClass = combining;
        }
        composed += code;
    }
    return composed;
}

} // namespace

std::optional<std::string> NormalName(std::string_view text) {
    const std::optional<std::u32string> codes = Decode(text);
    if (!codes)
        return std::nullopt;
    std::u32string visible;
    for (const char32_t code : *codes) {
        // Looking at the last character kept, not the last one read, makes one space of two blanks
        // with a hidden character between them.
        if (IsIn(kBlanks, code)) {
            if (!visible.empty() && visible.back() != U' ')
                visible += U' ';
        } else if (!IsIn(kHidden, code)) {
            visible += code;
        }
    }
    // At most one space can be left at the end. A text of nothing but blanks and hidden characters
    // gives an empty name, not none.
    if (!visible.empty() && visible.back() == U' ')
        visible.pop_back();
    return Encode(Composed(visible));
}

} // namespace ff::server
