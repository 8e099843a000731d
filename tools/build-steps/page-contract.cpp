// page-contract TRANSLATIONS FOLDER: writes what the game and the page's script must agree on, read from the game's
// own headers and catalogues, into FOLDER:
//   contract.js            the script that the page runs first: `ffContract`, and `ffGame`, the game's calls
//   contract.mjs           the same contract as a module, for the scripts that drive the page
//   page-calls.js          the library that gives the game its calls into the page's `ffPage` and its other objects
//   exports.json           the game's functions that the page's link exports
//   playtest-exports.json  the same for the playtest page
//   playtest.js            the playtest page's own script: `window.playtest(line)`

#include "host/device/BoundedLog.h"
#include "host/text/Fonts.h"
#include "host/web/PageContract.h"
#include "lifecycle/settings/Languages.h"
#include "platform/text/Catalogue.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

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

/// By language: each of the page's texts by its name.
json PageTexts(const std::filesystem::path& folder) {
    std::vector<const char*> sentences;
    for (const auto& [name, sentence] : page::kPageTexts)
        sentences.push_back(sentence);
    const json translated = Translated(folder, sentences);
    json texts = json::object();
    for (const auto& language : translated.items()) {
        json named = json::object();
        for (std::size_t index = 0; index < sentences.size(); ++index)
            named[std::string(page::kPageTexts[index].first)] = language.value()[index];
        texts[language.key()] = named;
    }
    return texts;
}

/// "fitCanvas" as "fit_canvas".
std::string SnakeCase(std::string_view name) {
    std::string snake;
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            snake += '_';
            snake += static_cast<char>(c - 'A' + 'a');
        } else {
            snake += c;
        }
    }
    return snake;
}

std::string GameFunction(std::string_view call) {
    return "ff_web_" + SnakeCase(call);
}

/// Each of the page's objects but `ffPage` by its name, with the names of its calls.
json PageObjects() {
    json objects = json::object();
    for (const page::PageObject& object : page::kPageObjects) {
        json calls = json::array();
        for (const page::PageCall& call : object.calls)
            calls.push_back(call.name);
        objects[std::string(object.name)] = calls;
    }
    return objects;
}

json Contract(const std::filesystem::path& translations) {
    json keys = json::object();
    for (const auto& [name, key] : page::kKeys)
        keys[std::string(name)] = static_cast<int>(key);
    // "" is every language that has no Han font of its own.
    json families{{"", Families("")}};
    json problems = json::object();
    for (const auto& [name, problem] : page::kCopyProblems)
        problems[std::string(name)] = static_cast<int>(problem);
    for (const auto& [language, font] : fonts::kHanFonts)
        families[std::string(language)] = Families(language);
    json logsThatWait = json::array();
    for (const std::string_view log : page::SaveStore::kLogsThatWait) {
        logsThatWait.push_back(log);
        logsThatWait.push_back(std::string(log) + std::string(BoundedLog::kOlderSuffix));
    }
    return {
        {"keys", keys},
        {"backKey", static_cast<int>(ff::EKey::Back)},
        {"spaceKey", static_cast<int>(ff::EKey::Space)},
        {"pointer",
         {{"down", static_cast<int>(page::EPointer::Down)},
          {"move", static_cast<int>(page::EPointer::Move)},
          {"up", static_cast<int>(page::EPointer::Up)}}},
        {"saveStore",
         {{"folder", page::SaveStore::kFolder},
          {"database", page::SaveStore::kDatabase},
          {"folders", page::SaveStore::kFolders},
          {"secondCopy", page::SaveStore::kSecondCopy},
          {"logsThatWait", logsThatWait}}},
        {"fonts", families},
        {"quicksand", fonts::kQuicksand},
        // Written as the float's shortest decimal, not the double nearest it.
        {"quicksandThickening", std::stod(std::to_string(fonts::kQuicksandThickening))},
        {"copyProblems", problems},
        {"pageCalls", page::kPageCalls},
        {"pageObjects", PageObjects()},
        {"cannotDraw", Translated(translations, page::kCannotDraw)},
        {"texts", PageTexts(translations)},
    };
}

/// The game's calls for the page's script, each going to the function that the game exports once it runs.
std::string GameCalls() {
    std::string script = "var ffGame = {\n";
    for (const std::string_view call : page::kGameCalls)
        script += "  " + std::string(call) + ": function () { return Module[\"_" + GameFunction(call) +
                  "\"].apply(null, arguments); },\n";
    script += "};\n";
    // A call of the game's that the page's script lacks stops the page before the game runs.
    script += "Module.preRun = Module.preRun || [];\n"
              "Module.preRun.push(function () {\n"
              "  const lacking = function (name) {\n"
              "    throw new Error(\"the page's script has no \" + name + \" for the game\");\n"
              "  };\n"
              "  for (const name of ffContract.pageCalls)\n"
              "    if (typeof ffPage[name] !== \"function\")\n"
              "      lacking(name);\n"
              "  const objects = {\n";
    for (const page::PageObject& object : page::kPageObjects) {
        const std::string name(object.name);
        script += "    " + name + ": typeof " + name + " === \"undefined\" ? null : " + name + ",\n";
    }
    script += "  };\n"
              "  for (const object in ffContract.pageObjects)\n"
              "    for (const name of ffContract.pageObjects[object])\n"
              "      if (!objects[object] || typeof objects[object][name] !== \"function\")\n"
              "        lacking(object + \".\" + name);\n"
              "});\n";
    return script;
}

/// The call's values for the page's script, from the game's `a0`, `a1`...
std::string Values(const page::PageCall& call) {
    std::string values;
    for (std::size_t at = 0; at < call.values.size(); ++at) {
        const std::string value = "a" + std::to_string(at);
        if (!values.empty())
            values += ", ";
        switch (call.values[at]) {
        case page::EValue::Flag: values += value + " !== 0"; break;
        case page::EValue::Text: values += "UTF8ToString(" + value + ")"; break;
        case page::EValue::Bytes:
            values += "HEAPU8.slice(" + value + ", " + value + " + a" + std::to_string(++at) + ")";
            break;
        default: values += value;
        }
    }
    return values;
}

/// The library's function that hands `call` of the page's `object` on to it: the values that the game passes as they
/// come, but a flag, a text and bytes, which are made the script's own here, with nothing more between the two.
std::string LibraryFunction(const page::PageObject& object, const page::PageCall& call) {
    const std::string function = SnakeCase(object.name) + "_" + SnakeCase(call.name);
    std::string parameters;
    for (std::size_t at = 0; at < call.values.size(); ++at)
        parameters += (at == 0 ? "a" : ", a") + std::to_string(at);
    const std::string made = std::string(object.name) + "." + std::string(call.name) + "(" + Values(call) + ")";
    std::string body;
    switch (call.result) {
    case page::EValue::None: body = made + ";"; break;
    case page::EValue::Flag: body = "return " + made + " ? 1 : 0;"; break;
    default: body = "return " + made + ";";
    }
    return "  " + function + ": function (" + parameters + ") { " + body + " },\n";
}

std::string PageCalls() {
    std::string library = "mergeInto(LibraryManager.library, {\n";
    for (const std::string_view call : page::kPageCalls)
        library += "  ff_page_" + SnakeCase(call) + ": function () { return ffPage." + std::string(call) +
                   ".apply(null, arguments); },\n";
    for (const page::PageObject& object : page::kPageObjects)
        for (const page::PageCall& call : object.calls)
            library += LibraryFunction(object, call);
    return library + "});\n";
}

std::string Exports(bool withPlaytest) {
    json exports{"_main", "_malloc", "_free"};
    for (const std::string_view call : page::kGameCalls)
        exports.push_back("_" + GameFunction(call));
    if (withPlaytest)
        exports.push_back("_" + GameFunction(page::kPlaytestCall));
    return exports.dump() + "\n";
}

std::string PlaytestDriver() {
    return "// Playtest's commands, a line in and a line of JSON out.\n"
           "window.playtest = (line) => Module.ccall(\"" +
           GameFunction(page::kPlaytestCall) + "\", \"string\", [\"string\"], [String(line)]);\n";
}

bool Write(const std::filesystem::path& path, const std::string& text, bool isScript = true) {
    std::ofstream file(path);
    if (isScript)
        file << "// Written by the build from the game's headers.\n";
    file << text;
    return static_cast<bool>(file << std::flush);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: page-contract TRANSLATIONS FOLDER\n";
        return 2;
    }
    const std::string contract = Contract(argv[1]).dump(2);
    const std::filesystem::path folder = argv[2];
    if (!Write(folder / "contract.js", "var ffContract = " + contract + ";\n" + GameCalls()) ||
        !Write(folder / "contract.mjs", "export default " + contract + ";\n") ||
        !Write(folder / "page-calls.js", PageCalls()) || !Write(folder / "exports.json", Exports(false), false) ||
        !Write(folder / "playtest-exports.json", Exports(true), false) ||
        !Write(folder / "playtest.js", PlaytestDriver())) {
        std::cerr << "page-contract: cannot write the contract\n";
        return 1;
    }
    return 0;
}
