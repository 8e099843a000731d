// The backend and the game-services stand-in, provided to the game for as long as this lives. The backend is the
// embedded one on a store file, or the server that all players share when an address is given.
#pragma once

#include "host/backend/EmbeddedBackend.h"
#include "host/backend/LocalGameServices.h"
#include "host/backend/RemoteBackend.h"
#include "platform/Service.h"

#include <optional>

namespace ff::host {

class BackendServices {
public:
    /// The store's name inside a device's data folder, for a device that shares it with no other.
    static constexpr const char* kDefaultStoreName = "backend.sqlite";

    /// The embedded backend on `storeFile`.
    BackendServices(std::filesystem::path storeFile, const std::string& deviceId);
    /// The server at `address` ("https://…"), reached through `http`.
    BackendServices(HttpClient& http, std::string address, const std::string& deviceId);
    BackendServices(const BackendServices&) = delete;
    BackendServices& operator=(const BackendServices&) = delete;

    BackendClient& Backend() { return *m_Backend; }
    /// Null when the game talks to a server.
    EmbeddedBackend* Embedded() { return m_Embedded; }
    /// As if the network were off: every call fails as unreachable.
    void SetNetworkOn(bool isOn);

    LocalGameServices m_GameServices;

private:
    explicit BackendServices(const std::string& deviceId);
    void Provide(std::unique_ptr<BackendClient> backend);

    std::unique_ptr<BackendClient> m_Backend;
    EmbeddedBackend* m_Embedded = nullptr;
    RemoteBackend* m_Remote = nullptr;
    std::optional<ProvidedService<BackendClient>> m_ProvidedBackend;
    ProvidedService<GameServices> m_ProvidedGameServices{m_GameServices};
    ProvidedService<ProfileSignIn> m_ProvidedProfileSignIn{m_GameServices};
};

} // namespace ff::host
