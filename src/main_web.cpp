// The game in a web page; "lang=CODE" in its address picks a language. Opened with "?playtest", the page also
// answers playtest's commands through `window.playtest(line)`, on playtest's clock, while it goes on taking real
// touches.

#include "app/GameApp.h"
#include "host/web/Page.h"
#include "host/web/WebHost.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

#include <cstdio>
#include <emscripten.h>
#include <memory>

namespace {

constexpr const char* kDataFolder = "/save";

// The page lives as long as these do: to the end.
std::unique_ptr<ff::host::WebHost> g_Host;
std::unique_ptr<ff::GameApp> g_Game;
std::unique_ptr<ff::Playtest> g_Playtest;

ff::LaunchOptions PageOptions() {
    ff::LaunchOptions options;
    options.dataFolder = kDataFolder;
    options.screenSize = {ff::Display::Width(), ff::Display::Height()};
    options.deviceKind = ff::EDeviceKind::Android;
    options.opensLinks = true;
    options.language = ff::host::page::Language();
    options.backendAddress = ff::host::page::BackendAddress();
    options.profile = ff::host::page::Profile();
    return options;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void ff_web_pointer(int kind, int id, int isMouse, float x, float y, float pressure) {
    if (g_Host)
        g_Host->Pointer(kind, id, isMouse != 0, {x, y}, pressure);
}

EMSCRIPTEN_KEEPALIVE void ff_web_wheel(float notches) {
    if (g_Host)
        g_Host->Wheel(notches);
}

EMSCRIPTEN_KEEPALIVE void ff_web_key(int key, int isDown) {
    if (g_Host)
        g_Host->Key(key, isDown != 0);
}

EMSCRIPTEN_KEEPALIVE void ff_web_text(const char* text) {
    if (g_Host)
        g_Host->Text(text);
}

EMSCRIPTEN_KEEPALIVE void ff_web_set_hidden(int isHidden) {
    if (g_Host)
        g_Host->SetHidden(isHidden != 0);
}

EMSCRIPTEN_KEEPALIVE const char* ff_web_playtest(const char* line) {
    static std::string answer;
    answer = g_Playtest ? ff::RunCommand(*g_Playtest, line, g_Host->PixelsPerPoint())
                        : R"({"ok":false,"error":"the page was not opened with ?playtest"})";
    ff::host::page::FlushSaves();
    return answer.c_str();
}

} // extern "C"

int main() {
    ff::Log::SetThreshold(ff::ELogLevel::Warning);
    ff::Application::m_IsPage = true;
    try {
        g_Host = std::make_unique<ff::host::WebHost>();
        if (ff::host::page::IsPlaytest()) {
            g_Playtest = std::make_unique<ff::Playtest>(PageOptions());
            g_Host->Run(g_Playtest->App().TheEngine(), [](float) {
                if (!g_Playtest->HasQuit())
                    g_Playtest->Step();
            });
        } else {
            g_Game = std::make_unique<ff::GameApp>(PageOptions());
            ff::Engine& engine = g_Game->Start();
            g_Host->Run(engine, [&engine](float seconds) { engine.Step(seconds); });
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foil-and-fame: %s\n", error.what());
        return 1;
    }
    // The page goes on running frames after this returns.
    return 0;
}
