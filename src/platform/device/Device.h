// What the game may know about the device that it runs on, and about its own build.
#pragma once

#include <string>

namespace ff {

enum class DeviceKind { Android, Ios, Desktop };

/// Reached as `Service<Device>::Get()`.
struct Device {
    DeviceKind kind = DeviceKind::Android;
    std::string uniqueId;      ///< The same at every start.
    std::string appVersion;    ///< "1.0.0"
    std::string appIdentifier; ///< "org.example.foilandfame"

    bool IsMobile() const { return kind != DeviceKind::Desktop; }
};

} // namespace ff
