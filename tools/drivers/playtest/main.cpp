// Plays the game by commands on standard input. See docs/playtest.md.

#include "host/render/Renderer.h"
#include "platform/Application.h"
#include "platform/Fault.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

// Exits with 1 after an exception or if any fault was counted, even when every command was
// answered.
int main(int argc, char** argv) {
    CLI::App commandLine("Plays Foil & Fame without a window: one command a line in, one line of JSON out.",
                         "playtest");
    ff::LaunchOptions options;
    ff::AddLaunchOptions(commandLine, options);
    commandLine.get_option("--data-dir")->required();
    float pixelsPerPoint = 1;
    commandLine.add_option("--pixels-per-point", pixelsPerPoint, "Draws as for a display this dense, as a phone's is")
        ->check(CLI::Range(0.5f, 8.f));
    CLI11_PARSE(commandLine, argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // A reader that leaves early must not cost the save.

    try {
        ff::Display::SetPixelsPerPoint(pixelsPerPoint);
        ff::Playtest game(options);
        // Asking for the renderer creates it, so at the default density that is left until
        // something needs it.
        if (pixelsPerPoint != 1)
            game.TheRenderer().SetPixelsPerPoint(pixelsPerPoint);
        // `HasQuit` is asked first, so that no further line is awaited after quitting. `std::endl`
        // flushes each answer, for a reader that waits for it before sending the next command.
        for (std::string line; !game.HasQuit() && std::getline(std::cin, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                std::cout << ff::RunCommand(game, line) << std::endl;
        // The end of the input counts as quitting too. The destructor alone would end the game
        // without saving.
        game.Quit();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
    return ff::Faults::Count() == 0 ? 0 : 1;
}
