// The game in a web page; "lang=CODE" in its address picks a language.
//
// Built with FF_PLAYTEST_PAGE, it is the playtest page instead, which the browser tests and the benchmarks drive and
// players never get: it also answers playtest's commands through `window.playtest(line)`, on playtest's clock, while
// it goes on taking real touches.

#include "app/GameApp.h"
#include "host/web/Page.h"
#include "host/web/PageContract.h"
#include "host/web/WebHost.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"

#include <cstdio>
#include <memory>
#include <string>

#if FF_PLAYTEST_PAGE
#include "playtest/Commands.h"
#include "playtest/Playtest.h"
#endif

namespace {

// The page lives as long as these do: to the end.
std::unique_ptr<ff::host::WebHost> g_Host;
#if FF_PLAYTEST_PAGE
std::unique_ptr<ff::Playtest> g_Playtest;
#else
std::unique_ptr<ff::GameApp> g_Game;
#endif

ff::LaunchOptions PageOptions() {
    ff::LaunchOptions options;
    options.dataFolder = std::string(ff::host::page::SaveStore::kFolder);
    options.screenSize = {ff::Display::Width(), ff::Display::Height()};
    options.deviceKind = ff::EDeviceKind::Android;
    options.opensLinks = true;
    options.language = ff::host::page::Language();
    options.backendAddress = ff::host::page::BackendAddress();
    options.profile = ff::host::page::Profile();
    return options;
}

} // namespace

#if FF_PLAYTEST_PAGE
/// PageContract.h's `kPlaytestCall`.
extern "C" const char* ff_web_playtest(const char* line) {
    static std::string answer;
    answer = g_Playtest ? ff::RunCommand(*g_Playtest, line, g_Host->PixelsPerPoint())
                        : R"({"ok":false,"error":"the game has not started"})";
    ff::host::page::FlushSaves();
    return answer.c_str();
}
#endif

int main() {
    ff::Log::SetThreshold(ff::ELogLevel::Warning);
    ff::Application::m_IsPage = true;
    try {
        g_Host = std::make_unique<ff::host::WebHost>();
#if FF_PLAYTEST_PAGE
        g_Playtest = std::make_unique<ff::Playtest>(PageOptions());
        g_Host->Run(g_Playtest->App().TheEngine(), g_Playtest->App().Http(), [](float) {
            if (!g_Playtest->HasQuit())
                g_Playtest->Step();
        });
#else
        g_Game = std::make_unique<ff::GameApp>(PageOptions());
        ff::Engine& engine = g_Game->Start();
        g_Host->Run(engine, g_Game->Http(), [&engine](float seconds) { engine.Step(seconds); });
#endif
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foil-and-fame: %s\n", error.what());
        return 1;
    }
    // The page goes on running frames after this returns.
    return 0;
}
