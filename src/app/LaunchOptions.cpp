/*
 * Turns text from the launch and the environment into a device kind and a folder for the saves.
 */
#include "app/LaunchOptions.h"

#include <cstdlib>
#include <stdexcept>

namespace ff {

std::optional<EDeviceKind> ParseDeviceKind(const std::string& text) {
    if (text == "android")
        return EDeviceKind::Android;
    if (text == "ios")
        return EDeviceKind::Ios;
    if (text == "desktop")
        return EDeviceKind::Desktop;
    return std::nullopt;
}

std::filesystem::path UserDataFolder() {
    // The XDG rules accept only absolute paths, so a relative one is passed over and HOME is
    // tried.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "foil-and-fame";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::filesystem::path(home) / ".local/share/foil-and-fame";
    throw std::runtime_error("there is no home folder to keep the saves in; name a folder with --data-dir");
}

} // namespace ff
