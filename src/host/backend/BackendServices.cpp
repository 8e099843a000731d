/*
 * Builds either the embedded or the remote backend and provides it to the game, keeping a second,
 * typed pointer to it for what BackendClient does not offer.
 */
#include "host/backend/BackendServices.h"

namespace ff::host {

BackendServices::BackendServices(const std::string& deviceId) : m_GameServices("profile-" + deviceId) {}

BackendServices::BackendServices(std::filesystem::path storeFile, const std::string& deviceId)
    : BackendServices(deviceId) {
    auto embedded = std::make_unique<EmbeddedBackend>(std::move(storeFile));
    // Taken before the move, after which `embedded` is null; m_Backend stays the owner.
    m_Embedded = embedded.get();
    Provide(std::move(embedded));
}

BackendServices::BackendServices(HttpClient& http, std::string address, const std::string& deviceId)
    : BackendServices(deviceId) {
    // A server's profiles are other players' too: the player names one, and proves it with its password.
    m_GameServices.SetProfile({});
    m_GameServices.SetAsksPassword(true);
    auto remote = std::make_unique<RemoteBackend>(http, std::move(address));
    m_Remote = remote.get();
    Provide(std::move(remote));
}

void BackendServices::Provide(std::unique_ptr<BackendClient> backend) {
    m_Backend = std::move(backend);
    // Refers to the object that m_Backend owns, so the line above must run first.
    m_ProvidedBackend.emplace(*m_Backend);
}

void BackendServices::SetNetworkOn(bool isOn) {
    if (m_Embedded)
        m_Embedded->SetNetworkOn(isOn);
    if (m_Remote)
        m_Remote->SetNetworkOn(isOn);
}

} // namespace ff::host
