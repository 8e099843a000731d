// The page's requests, on the browser's fetch (page/network.js). The browser runs them beside the game; their answers
// wait here for the next `Poll`.
#pragma once

#include "host/backend/HttpClient.h"

#include <map>

namespace ff::host {

class FetchHttpClient final : public HttpClient {
public:
    FetchHttpClient();
    /// What is still in flight goes on in the browser, and its answer is dropped.
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    void Send(HttpRequest request, OnDone onDone) override;
    void Poll() override;
    std::size_t InFlight() const override { return m_Pending.size() + m_Ready.size(); }
    /// The page may not wait: this answers what has come, and leaves the rest to the browser.
    void Finish(std::chrono::milliseconds) override { Poll(); }

    /// The page's script hands an answer to the client of that number.
    static void Arrive(int client, int request, HttpResponse response);

private:
    int m_Number;
    int m_NextRequest = 1;
    std::map<int, OnDone> m_Pending;
    std::vector<std::pair<OnDone, HttpResponse>> m_Ready;
};

} // namespace ff::host
