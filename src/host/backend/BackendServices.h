// The embedded backend and the game-services stand-in, provided to the game for as long as this lives.
#pragma once

#include "host/backend/EmbeddedBackend.h"
#include "host/backend/LocalGameServices.h"
#include "platform/Service.h"

namespace ff::host {

class BackendServices {
public:
    /// The store's name inside a device's data folder, for a device that shares it with no other.
    static constexpr const char* kDefaultStoreName = "backend.sqlite";

    BackendServices(std::filesystem::path storeFile, const std::string& deviceId)
        : m_Backend(std::move(storeFile)), m_GameServices("profile-" + deviceId) {}

    EmbeddedBackend m_Backend;
    LocalGameServices m_GameServices;

private:
    ProvidedService<BackendClient> m_ProvidedBackend{m_Backend};
    ProvidedService<GameServices> m_ProvidedGameServices{m_GameServices};
};

} // namespace ff::host
