// The display languages that the player can choose from.
#pragma once

#include <array>
#include <string_view>

namespace ff {

struct Language {
    /// Names its button.
    std::string_view name;
    std::string_view code;
    /// What its speakers call it.
    std::string_view ownName;
};

inline constexpr auto kLanguages = std::to_array<Language>({
    {"English", "en", "English"},
    {"France", "fr", "Français"},
    {"Germany", "de", "Deutsch"},
    {"Spanish", "es", "Español"},
    {"Portuguese", "pt", "Português"},
    {"Italian", "it", "Italiano"},
    {"Dutch", "nl", "Nederlands"},
    {"Russian", "ru", "Русский"},
    {"ChineseS", "zh-CN", "简体中文"},
    {"ChineseT", "zh-TW", "繁體中文"},
    {"Japanese", "ja", "日本語"},
    {"Korean", "ko", "한국어"},
    {"Hindi", "hi", "हिन्दी"},
    {"Thai", "th", "ไทย"},
    {"Arabic", "ar", "العربية"},
});

} // namespace ff
