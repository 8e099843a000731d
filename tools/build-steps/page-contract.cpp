// page-contract TRANSLATIONS SCRIPT MODULE: writes what the game and the page's script must agree on, read from the
// game's own headers and catalogues, as a script that the page runs first (`ffContract`) and as a module for the
// scripts that drive the page.

#include "host/text/Fonts.h"
#include "host/web/PageContract.h"
#include "platform/text/Catalogue.h"
#include "shell/settings/Languages.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;
using namespace ff::host;

json Families(std::string_view language) {
    json families = json::array();
    for (const std::string_view family : fonts::FamiliesFor(language))
        families.push_back(family);
    return families;
}

/// By language: each sentence in its catalogue's words, or in English where it has none.
json Translated(const std::filesystem::path& folder, std::span<const char* const> sentences) {
    json translated = json::object();
    for (const ff::Language& language : ff::kLanguages) {
        std::ostringstream text;
        text << std::ifstream(folder / (std::string(language.code) + ".po")).rdbuf();
        const ff::Catalogue catalogue = ff::ParseCatalogue(text.str());
        json words = json::array();
        for (const char* sentence : sentences) {
            const auto found = catalogue.terms.find(sentence);
            words.push_back(found != catalogue.terms.end() ? found->second : sentence);
        }
        translated[std::string(language.code)] = words;
    }
    return translated;
}

json Contract(const std::filesystem::path& translations) {
    json keys = json::object();
    for (const auto& [name, key] : page::kKeys)
        keys[std::string(name)] = static_cast<int>(key);
    // "" is every language that has no Han font of its own.
    json families{{"", Families("")}};
    for (const auto& [language, font] : fonts::kHanFonts)
        families[std::string(language)] = Families(language);
    return {
        {"keys", keys},
        {"backKey", static_cast<int>(ff::EKey::Back)},
        {"spaceKey", static_cast<int>(ff::EKey::Space)},
        {"pointer",
         {{"down", static_cast<int>(page::EPointer::Down)},
          {"move", static_cast<int>(page::EPointer::Move)},
          {"up", static_cast<int>(page::EPointer::Up)}}},
        {"saveStore",
         {{"database", page::SaveStore::kDatabase},
          {"folders", page::SaveStore::kFolders},
          {"secondCopy", page::SaveStore::kSecondCopy}}},
        {"fonts", families},
        {"quicksand", fonts::kQuicksand},
        // Written as the float's shortest decimal, not the double nearest it.
        {"quicksandThickening", std::stod(std::to_string(fonts::kQuicksandThickening))},
        {"cannotDraw", Translated(translations, page::kCannotDraw)},
    };
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << "// Written by the build from the game's headers.\n" << text;
    return static_cast<bool>(file << std::flush);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: page-contract TRANSLATIONS SCRIPT MODULE\n";
        return 2;
    }
    const std::string contract = Contract(argv[1]).dump(2);
    if (!Write(argv[2], "var ffContract = " + contract + ";\n") ||
        !Write(argv[3], "export default " + contract + ";\n")) {
        std::cerr << "page-contract: cannot write the contract\n";
        return 1;
    }
    return 0;
}
