/*
 * Makes up a random shop name by joining words without spaces. GetRandomName settles the shape
 * first, then draws the words, adds the number and perhaps raises the first letter.
 */
#include "core/tables/Text_Datatome.h"

#include <algorithm>

#include "core/numbers/Chance.h"
#include "platform/Random.h"

namespace ff {
namespace {

using Words = List<std::string>;

constexpr int kMostFurtherWords = 3;
constexpr int kNumberPercent = 15;
constexpr int kPrefixPercent = 15;
constexpr int kCapitalPercent = 30;
constexpr int kNumberLimit = 10'000;

std::string DrawWord(const Words& words) {
    // The upper end is exclusive, so the index stays within the list. An empty list gives an empty
    // word.
    const int index = Random::Range(0, words.Count());
    return words.empty() ? std::string() : words[index];
}

void MaybeCapitalise(std::string& name) {
    // A name that already starts with a capital returns before the roll. Otherwise only a to z can
    // change, so a leading digit stays.
    if (name.empty() || (name[0] >= 'A' && name[0] <= 'Z'))
        return;
    if (RollPercent(kCapitalPercent) && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
}

} // namespace

std::string Text_Datatome::GetRandomName() const {
    const auto drawList = [this]() -> const Words& { return Random::Range(0, 2) == 0 ? m_RandomName2 : m_RandomName3; };

    // Six draws in eight give one further word.
    const int furtherWords = std::clamp(Random::Range(-4, 4), 1, kMostFurtherWords);
    const bool hasNumber = RollPercent(kNumberPercent);
    const bool hasPrefix = RollPercent(kPrefixPercent);
    // Pointers spare copying the lists, and one list may appear several times.
    List<const Words*> lists{&m_RandomName1};
    for (int i = 0; i < furtherWords; ++i)
        lists.push_back(&drawList());

    // Gives 0 to 9999, without leading zeros.
    const std::string number = hasNumber ? std::to_string(Random::Range(0, kNumberLimit)) : std::string();
    std::string name = hasPrefix ? DrawWord(drawList()) : std::string();
    for (const Words* words : lists)
        name += DrawWord(*words);
    name += number;
    MaybeCapitalise(name);
    return name;
}

} // namespace ff
