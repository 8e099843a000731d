// The game in a window.

#include "app/GameApp.h"
#include "host/desktop/WindowHost.h"
#include "platform/Engine.h"
#include "platform/Log.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

namespace {

void Play(ff::LaunchOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = ff::UserDataFolder();
    options.opensLinks = true;
    // Without HOME, the documents folder keeps the value it came with.
    if (const char* home = std::getenv("HOME"))
        options.documentsFolder = std::filesystem::path(home) / "Documents";
    // Declared before the window, so that the window is destroyed first, also when an exception
    // ends the run, and the game outlives the frame callback that uses its engine.
    ff::GameApp game(options);
    ff::host::WindowHost window("Foil & Fame", options.screenSize);
    ff::Engine& engine = game.Start();
    window.Run(engine, game.Http(), [&engine](float seconds) { engine.Step(seconds); });
    game.Quit();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Foil & Fame: run a trading-card shop.", "foil-and-fame");
    ff::LaunchOptions options;
    ff::AddLaunchOptions(commandLine, options);
    bool isVerbose = false;
    commandLine.add_flag("--verbose", isVerbose, "Log everything, not only problems");
    // The macro returns from main by itself on --help or a bad argument, so what follows runs only
    // with options that parsed.
    CLI11_PARSE(commandLine, argc, argv);
    ff::Log::SetThreshold(isVerbose ? ff::ELogLevel::Info : ff::ELogLevel::Warning);

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "foil-and-fame: {}\n", error.what());
        return 1;
    }
}
