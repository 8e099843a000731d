// The launch options read from a command line. Apart from the rest of them, so that a game with no command line (the
// page) links none of the parser.

#include "app/LaunchOptions.h"

#include "host/backend/RemoteBackend.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace ff {
namespace {

// Both bounds are allowed values: 100x8192 passes, 99x500 and 500x8193 don't.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

// The closing %c must find nothing: "540x960" fills two fields and passes, while "540x960p" fills
// three and "540x" one, so both are refused. At most five characters are read for each number,
// which keeps it within an int.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    glm::ivec2 size{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
        std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide)
        return std::nullopt;
    return size;
}

// Adds an option whose text goes through `parse`, which returns an optional. `target` is held by
// reference and written only when the command line is parsed, so it must live until then. The rest
// is copied, because the callback outlives this call.
template <class Target, class Parser>
void AddParsed(CLI::App& commandLine, const std::string& name, const std::string& form, Target& target, Parser parse,
               const std::string& help) {
    const auto store = [=, &target](const std::string& text) {
        const auto value = parse(text);
        // Thrown from the callback, this reaches the user as one of CLI11's parse errors, and
        // `target` keeps its old value.
        if (!value)
            throw CLI::ValidationError(name, "'" + text + "' is not like " + form);
        target = *value; // NOLINT(bugprone-optional-value-conversion): the same code fills optional targets
    };
    commandLine.add_option_function<std::string>(name, store, help)->type_name(form);
}

} // namespace

// Only binds the options. Parsing fills them later, and one that isn't given leaves its field's
// default.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    // The program's name is read here, so it must be set before this call.
    commandLine.set_version_flag("--version", commandLine.get_name() + " " + Application::Version());
    commandLine.add_option("--data-dir", options.dataFolder, "The folder for saves and preferences")->type_name("DIR");
    commandLine
        .add_option_function<std::string>(
            "--backend",
            [&options](const std::string& backend) {
                // One option fills one of two fields. GameApp goes by the address if there is one,
                // and by the file otherwise.
                if (host::IsServerAddress(backend))
                    options.backendAddress = backend;
                else
                    options.backendFile = backend;
            },
            "The server that all players share, or a store file of the game's own that several devices may share")
        ->type_name("URL|FILE");
    commandLine.add_option("--device-id", options.deviceId, "This device's id, in place of the one in the data folder");
    commandLine
        .add_option("--profile", options.profile,
                    "The game-services profile, in place of the platform's sign-in; the same on two devices is the "
                    "same player. A server also asks for its password")
        ->type_name("NAME");
    commandLine.add_option("--seed", options.seed, "Seeds the game's random numbers");
    AddParsed(commandLine, "--clock", "2027-03-02T09:00:00Z", options.clock, ParseUtcTime, "Where the clock starts");
    AddParsed(commandLine, "--size", "540x960", options.screenSize, ParseSize, "The screen's size");
    AddParsed(commandLine, "--platform", "android|ios|desktop", options.deviceKind, ParseDeviceKind,
              "The kind of device reported to the game");
    commandLine.add_option("--language", options.language, "The display language: en, de, zh-CN...")->type_name("CODE");
    commandLine.add_flag("--developer", options.isDeveloper, "Developer mode, with the developer panel");
}

} // namespace ff
