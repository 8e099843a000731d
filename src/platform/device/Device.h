// How this device and this game are known to outside services. The device's kind and the game's
// version are in platform/Application.h.
#pragma once

#include <string>

namespace ff {

/// Reached as `Service<Device>::Get()`.
struct Device {
    std::string uniqueId;      ///< The same at every start.
    std::string appIdentifier; ///< "org.example.foilandfame"
};

} // namespace ff
