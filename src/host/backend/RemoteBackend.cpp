/*
 * Turns each call of the contract into an HTTP POST below the server's address and brings the
 * answer back through Engine::Post. Transmit carries the calls, and FetchDocument only finds out
 * whether the server is there. Both look at m_IsNetworkOn first; when it is off they leave m_Http
 * alone but still answer by a post, so the caller is never answered from within its own call.
 */
#include "host/backend/RemoteBackend.h"

#include "host/backend/HttpClient.h"
#include "platform/Engine.h"

namespace ff::host {
namespace {

/// The game's code runs within frames: an answer that the network brings between two goes to the next.
void Deliver(ContractClient::OnAnswer onAnswer, contract::WireAnswer answer) {
    Engine::Post([onAnswer = std::move(onAnswer), answer = std::move(answer)] { onAnswer(answer); });
}

} // namespace

// Drops every slash at the end, so that adding "/health" to an address given as "host//" makes
// "host/health".
RemoteBackend::RemoteBackend(HttpClient& http, std::string address) : m_Http(http), m_Address(std::move(address)) {
    while (m_Address.ends_with('/'))
        m_Address.pop_back();
}

bool IsServerAddress(std::string_view backend) {
    return backend.starts_with("http://") || backend.starts_with("https://");
}

void RemoteBackend::Transmit(contract::WireRequest request, OnAnswer onAnswer) {
    if (!m_IsNetworkOn) {
        Deliver(std::move(onAnswer), {});
        return;
    }
    HttpRequest http{
        .url = m_Address + std::string(contract::kPathPrefix) + request.operation,
        .headers = {{"Content-Type", "application/json"},
                    {std::string(contract::kClientHeader), contract::ClientHeaderValue()}},
        .body = std::move(request.body),
        .timeout = request.isRetryable ? kReadTimeout : kChangeTimeout,
        // What a page sends as it is hidden or closed, the save among it, must outlive the page.
        .keepalive = Engine::IsPaused(),
        .retryable = request.isRetryable,
    };
    // A call without a ticket goes without the header, not with an empty one.
    if (!request.ticket.empty())
        http.headers.emplace_back("Authorization", "Bearer " + request.ticket);
    m_Http.Send(std::move(http), [onAnswer = std::move(onAnswer)](HttpResponse response) mutable {
        Deliver(std::move(onAnswer), {response.status, std::move(response.body), response.retryAfterSeconds});
    });
}

void RemoteBackend::FetchDocument(const std::string& /*address*/, std::function<void(std::size_t bytes)> onDone) {
    if (!m_IsNetworkOn) {
        Engine::Post([onDone = std::move(onDone)] { onDone(0); });
        return;
    }
    m_Http.Send({.url = m_Address + "/health", .method = "GET", .timeout = kReadTimeout, .retryable = false},
                [onDone = std::move(onDone)](const HttpResponse& response) {
                    // 0 is kept for failure: a 200 with an empty body counts as 1 byte, and any
                    // other status as 0, whatever its body holds.
                    const std::size_t bytes =
                        response.status == 200 ? std::max<std::size_t>(1, response.body.size()) : 0;
                    Engine::Post([onDone, bytes] { onDone(bytes); });
                });
}

} // namespace ff::host
