#include "server/rules/NormalName.h"

#include <gtest/gtest.h>

namespace ff::server {
namespace {

TEST(NormalNameTest, NamesThatLookAlikeHaveOneForm) {
    const struct {
        const char* given;
        const char* normal;
    } cases[] = {
        {"Card Corner", "Card Corner"},
        {"Card\u00a0Corner", "Card Corner"},            // a no-break space
        {"Card Corner\u200b", "Card Corner"},           // a zero-width space
        {"\u202eCard Corner", "Card Corner"},           // a mark that turns the text right to left
        {"  Card \t\n\u3000 Corner\r ", "Card Corner"}, // breaks and spaces of every width, in a row
        {"Card\x01\x7f Corner", "Card Corner"},         // controls
        {"Cafe\u0301", "Caf\u00e9"},                    // a letter and its accent, composed
        {"\u212b", "\u00c5"},                           // a sign that is only another letter
        {"A\u030a\u0301", "\u01fa"},                    // composed twice
        {"a\u0307\u0323", "\u1ea1\u0307"},              // marks in their canonical order first
        {"\u0b47\u0b3e", "\u0b4b"},                     // two vowel signs of a script that composes them
        {"\u1100\u1161\u11a8", "\uac01"},               // Hangul letters into their syllable
        {"\uac01", "\uac01"},
        {"\u00e9\u0301", "\u00e9\u0301"}, // the second accent has nothing to compose with
        {"店の名前", "店の名前"},
        {"", ""},
    };
    for (const auto& [given, normal] : cases)
        EXPECT_EQ(NormalName(given), normal) << given;
}

TEST(NormalNameTest, TextThatIsNoUtf8HasNone) {
    for (const char* broken : {"\xff", "Card\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_EQ(NormalName(broken), std::nullopt) << broken;
}

} // namespace
} // namespace ff::server
