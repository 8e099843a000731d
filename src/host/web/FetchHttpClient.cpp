/*
 * Hands the game's HTTP requests to the browser and keeps the answers until the game asks for
 * them. `Send` puts the callback in `m_Pending` under a request number and passes the request to
 * the page. When the page answers, `ff_web_http_done` builds the response and `Arrive` moves it,
 * with its callback, to `m_Ready`. The callbacks run in `Poll`.
 */
#include "host/web/FetchHttpClient.h"

#include "host/web/PageContract.h"
#include "platform/Fault.h"

#include <utility>

namespace ff::host {
namespace {

/// By their numbers, so that an answer for a client that is gone finds none, even at the same address.
std::map<int, FetchHttpClient*>& Clients() {
    static std::map<int, FetchHttpClient*> clients;
    return clients;
}
int g_NextClient = 1;

} // namespace

FetchHttpClient::FetchHttpClient() : m_Number(g_NextClient++) {
    Clients()[m_Number] = this;
}

FetchHttpClient::~FetchHttpClient() {
    Clients().erase(m_Number);
}

void FetchHttpClient::Send(HttpRequest request, OnDone onDone) {
    if (std::string problem = CheckRequest(request); !problem.empty()) {
        HttpResponse refused;
        refused.error = std::move(problem);
        // A refusal waits in `m_Ready` like an answer, so `onDone` is not called from within
        // `Send`.
        m_Ready.emplace_back(std::move(onDone), std::move(refused));
        return;
    }
    std::string headers;
    for (const auto& [name, value] : request.headers)
        headers += name + ":" + value + "\n";
    const int id = m_NextRequest++;
    // Stored before the page is called, so that an answer finds its callback however soon it
    // comes.
    m_Pending.emplace(id, std::move(onDone));
    ff_network_send(m_Number, id, request.method.c_str(), request.url.c_str(), headers.c_str(), request.body.data(),
                    static_cast<int>(request.body.size()), static_cast<int>(request.timeout.count()),
                    request.keepalive);
}

void FetchHttpClient::Arrive(int client, int request, HttpResponse response) {
    const auto found = Clients().find(client);
    if (found == Clients().end())
        return;
    FetchHttpClient& self = *found->second;
    const auto pending = self.m_Pending.find(request);
    if (pending == self.m_Pending.end())
        return;
    self.m_Ready.emplace_back(std::move(pending->second), std::move(response));
    // A second answer to the same request now finds nothing and is dropped.
    self.m_Pending.erase(pending);
}

void FetchHttpClient::Poll() {
    // The queue is emptied before a callback runs. A callback may thus call `Send`: a refusal goes
    // into the fresh `m_Ready` for the next `Poll`, and does not grow the vector being walked.
    for (auto& ready : std::exchange(m_Ready, {}))
        if (ready.first)
            Faults::Contain([&ready] { ready.first(std::move(ready.second)); });
}

std::unique_ptr<HttpClient> MakeHttpClient() {
    return std::make_unique<FetchHttpClient>();
}

} // namespace ff::host

/// PageContract.h's `httpDone`, which the build exports.
extern "C" void ff_web_http_done(int client, int request, int status, const char* body, int bodyLength,
                                 const char* error, const char* retryAfter) {
    ff::host::HttpResponse response;
    response.status = status;
    // The length is given, so a body with zero bytes in it arrives whole.
    response.body.assign(body, static_cast<std::size_t>(bodyLength));
    response.error = error;
    if (status != 0)
        response.retryAfterSeconds = ff::host::ParseRetryAfter(retryAfter);
    ff::host::FetchHttpClient::Arrive(client, request, std::move(response));
}
