// Walks through every screen, says what is wrong with each, and saves pictures of them. See docs/playtest.md.
#include "platform/Log.h"
#include "platform/text/Localisation.h"
#include "tour/Inspector.h"
#include "tour/Tour.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

using namespace ff;

// What the command line asks for. An empty folder means no pictures, and an empty list of legs
// means all of them.
struct Request {
    LaunchOptions options;
    std::filesystem::path pictureFolder;
    std::vector<std::string> legs;
    bool triesEveryLanguage = false;
    float smallestText = 0;
};

// Returns false if the leg breaks off or any stop has a flaw. Flaws are printed as they are found,
// each after the name of its stop.
bool Walk(const TourLeg& leg, const Request& request) {
    // Made in the launch's own process, as fonts don't survive a fork.
    std::optional<Inspector> inspector;
    return WalkLeg(
        leg, request.options,
        [&](Playtest& game, const std::string& stop) {
            // The first stop of a launch makes the inspector and later stops reuse it. The
            // parent's copy stays empty, so the next launch makes its own.
            if (!inspector)
                inspector.emplace(request.triesEveryLanguage ? TranslatedLanguages()
                                                             : std::vector{Localisation::Language()},
                                  request.smallestText);
            // The window's own look, as a capture would wait for pictures that a player doesn't see yet.
            if (!request.pictureFolder.empty())
                game.ShotInTime(request.pictureFolder / (stop + ".png"));
            const std::vector<std::string> flaws = inspector->Inspect(game);
            for (const std::string& flaw : flaws)
                std::cout << stop << ": " << flaw << std::endl;
            return flaws.empty();
        },
        [&](Playtest& game) {
            // Runs before the first frame, as the pictures taken at the stops need frames that
            // were really drawn.
            if (!request.pictureFolder.empty())
                game.DrawEveryFrame();
        });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> legNames;
    for (const TourLeg& leg : TourLegs())
        legNames.emplace_back(leg.name);

    CLI::App commandLine("Walks through every screen of Foil & Fame, and lists the flaws it sees.", "tour");
    Request request;
    AddLaunchOptions(commandLine, request.options);
    // The legs decide these themselves, so they vanish from the command line and its help. This
    // has to follow `AddLaunchOptions`, as `get_option` throws for an option that doesn't exist.
    for (const char* setByEachLeg : {"--data-dir", "--backend", "--device-id", "--clock"})
        commandLine.remove_option(commandLine.get_option(setByEachLeg));
    commandLine.add_option("--out", request.pictureFolder, "Saves a picture of each stop there")->type_name("DIR");
    commandLine.add_option("--leg", request.legs, "Walks these legs only")->check(CLI::IsMember(legNames));
    commandLine.add_flag("--every-language", request.triesEveryLanguage, "Tries each label in every language")
        ->excludes("--language");
    commandLine.add_option("--smallest-text", request.smallestText, "Also lists text that shrinks below this size");
    // Returns from `main` on a bad argument, and also after `--help`, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetThreshold(ELogLevel::Warning);
    if (!request.pictureFolder.empty())
        std::filesystem::create_directories(request.pictureFolder);
    bool isFlawless = true;
    // Legs run in the order of `TourLegs()`, whatever the order of `--leg`, and one that is named
    // twice is walked once. `&=` doesn't short-circuit, so a flawed leg doesn't keep later ones
    // from being walked.
    for (const TourLeg& leg : TourLegs())
        if (request.legs.empty() || std::ranges::count(request.legs, leg.name) > 0)
            isFlawless &= Walk(leg, request);
    return isFlawless ? 0 : 1;
}
