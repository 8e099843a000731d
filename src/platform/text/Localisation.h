// The display language and its catalogue, assets/translations/<code>.po.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace ff {

class Localisation {
public:
    /// "en", "zh-TW" ... At first it is the one that was last chosen, or English.
    static const std::string& Language();
    /// Takes effect on every label at once, and is remembered in the preferences.
    static void SetLanguage(std::string_view code);
    static bool IsRightToLeft();
    /// Changes whenever the language does.
    static int Revision();

    /// The term itself if the catalogue lacks it.
    static std::string Translate(std::string_view term);
    /// The form of a counted term that goes with `count` in the current language: English's if the catalogue lacks it.
    static std::string TranslateCounted(std::string_view singular, std::string_view plural, long long count);
    /// A proper name may stay as it is: a catalogue can translate it, but doesn't lack it.
    static void MarkAsName(std::string_view term);
    /// The terms asked for since the language was set that it lacks.
    static const std::set<std::string>& Untranslated();
};

} // namespace ff
