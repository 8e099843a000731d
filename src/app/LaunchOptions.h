// What a launch of the game can be told, by the command line or by a test.
#pragma once

#include "platform/Application.h"
#include "platform/Time.h"

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace ff {

struct LaunchOptions {
    /// Saves, preferences and the device's id.
    std::filesystem::path dataFolder;
    /// The backend's store, which several devices may share. Empty: inside the data folder.
    std::filesystem::path backendFile;
    /// The server that all players share, as "https://…". Empty: the embedded backend on `backendFile`.
    std::string backendAddress;
    /// Empty: the one kept in the data folder.
    std::string deviceId;
    /// The game-services stand-in's profile, in place of the platform's sign-in: the same profile on two devices is
    /// the same player. A server asks for its password too, and this only fills in the name. Empty: with the embedded
    /// backend a profile of this device's own, with a server none yet.
    std::string profile;
    /// None: different at every launch.
    std::optional<std::uint64_t> seed;
    /// Where a simulated clock starts. None: the system's clock.
    std::optional<UtcTime> clock;
    glm::ivec2 screenSize{540, 960};
    /// None: as the settings say.
    std::optional<EDeviceKind> deviceKind;
    /// Empty: the one last chosen.
    std::string language;
    bool isDeveloper = false;
    /// Otherwise links are only recorded.
    bool opensLinks = false;
    /// Where screenshots go. Empty: the data folder.
    std::filesystem::path documentsFolder;
    /// Empty: the game's own scene.
    std::function<void()> buildScene;
};

/// The options that the window and playtest share.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// From "android", "ios" or "desktop".
std::optional<EDeviceKind> ParseDeviceKind(const std::string& text);
/// The game's folder among the user's data. Throws std::runtime_error if the user has no home.
std::filesystem::path UserDataFolder();

} // namespace ff
