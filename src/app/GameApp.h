// Puts the game together: the data folder, the host's services, the engine and the scene.
// The window, playtest and the benchmarks all run this one class, and differ only in what steps and draws it.
#pragma once

#include "app/LaunchOptions.h"
#include "host/device/FolderLock.h"

#include <chrono>
#include <memory>

namespace ff {

class Engine;

namespace host {
class BackendServices;
class DeviceServices;
class HttpClient;
} // namespace host

/// The game's state is static, so a process holds one of these in its life.
class GameApp {
public:
    /// Takes the data folder and sets up the services. Throws std::runtime_error with a line for the user.
    explicit GameApp(LaunchOptions options);
    /// Saves nothing: without `Engine::Quit` the game ends as if it had been killed.
    ~GameApp();

    /// At quit, what the game has sent by then has this long to get through, at most.
    static constexpr std::chrono::milliseconds kQuitAllowance{2'000};

    /// Builds the scene and wakes it. Sound and display are set up before this.
    Engine& Start();
    /// Runs the quit hooks, which save, and waits for what they sent for up to `kQuitAllowance`, on a host that may.
    void Quit();

    /// Once started.
    Engine& TheEngine() { return *m_Engine; }
    host::DeviceServices& Device() { return *m_Device; }
    host::BackendServices& Backend() { return *m_Backend; }
    /// The way to the network, polled in every frame of the engine. It sends again only requests marked retryable.
    host::HttpClient& Http() { return *m_Http; }

private:
    void BuildScene() const;

    LaunchOptions m_Options;
    host::FolderLock m_Lock;
    std::unique_ptr<host::DeviceServices> m_Device;
    std::unique_ptr<host::HttpClient> m_Http;
    std::unique_ptr<host::BackendServices> m_Backend;
    std::unique_ptr<Engine> m_Engine;
};

} // namespace ff
