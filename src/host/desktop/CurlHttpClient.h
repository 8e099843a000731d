// The desktop's requests, on libcurl's multi interface: every transfer moves on in `Poll`, which never waits, and
// connections to a server are kept open and used again. TLS certificates are checked against the system's.
#pragma once

#include "host/backend/HttpClient.h"

#include <cstdint>
#include <map>

namespace ff::host {

class CurlHttpClient final : public HttpClient {
public:
    /// Throws std::runtime_error if libcurl can't be set up.
    CurlHttpClient();
    /// Drops whatever is still in flight, unanswered.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, OnDone onDone) override;
    void Poll() override;
    std::size_t InFlight() const override { return m_Transfers.size() + m_Refused.size(); }
    void Finish(std::chrono::milliseconds longest) override;

private:
    struct Transfer;

    void* m_Multi = nullptr;                                ///< The multi handle, which keeps the connections.
    std::map<void*, std::unique_ptr<Transfer>> m_Transfers; ///< By their easy handle.
    std::vector<std::pair<OnDone, HttpResponse>> m_Refused; ///< Never sent, answered at the next `Poll`.
    bool m_IsPolling = false;
};

} // namespace ff::host
