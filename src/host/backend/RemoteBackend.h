// The backend that all players share, reached over the network: each call of the contract posted to foil-server.
//
// Nothing waits for the network within a frame. A call is answered once, by its time limit at the latest, and a read
// that got no answer or a busy server's is sent again a few times (the retrying HttpClient's work). When the server
// can't be reached the game hears status 0, as from an embedded backend with the network off, takes its offline
// road, and catches up at its next login.
#pragma once

#include "host/backend/ContractClient.h"

#include <chrono>

namespace ff::host {

class HttpClient;

class RemoteBackend final : public ContractClient {
public:
    /// A change is given longer than a read, as it waits for the store's disk.
    static constexpr std::chrono::milliseconds kReadTimeout{8'000};
    static constexpr std::chrono::milliseconds kChangeTimeout{15'000};

    /// `address` is the server's root: "https://play.example.org", "http://127.0.0.1:8080".
    RemoteBackend(HttpClient& http, std::string address);

    /// Off, every call is answered as if the server were out of reach: for playtest and the tests.
    void SetNetworkOn(bool isOn) { m_IsNetworkOn = isOn; }
    const std::string& Address() const { return m_Address; }
    std::string ServerAddress() const override { return m_Address; }

    /// Asks for the server's health page: the connection test reaches the backend itself.
    void FetchDocument(const std::string& address, std::function<void(std::size_t bytes)> onDone) override;

protected:
    void Transmit(contract::WireRequest request, OnAnswer onAnswer) override;

private:
    HttpClient& m_Http;
    std::string m_Address;
    bool m_IsNetworkOn = true;
};

/// Whether the backend option names a server rather than a store file.
bool IsServerAddress(std::string_view backend);

} // namespace ff::host
