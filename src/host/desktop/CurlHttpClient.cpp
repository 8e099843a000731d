/*
 * Runs requests side by side on one libcurl multi handle. Send turns a request into a Transfer and
 * adds it to the handle, or puts the reason why it can't into m_Refused. Poll moves the transfers
 * on, gathers those that ended, ran out of time or were refused, and only then calls their
 * callbacks; Finish repeats Poll until nothing is in flight or its time is up. libcurl holds
 * pointers into each Transfer, so it must stay at one address until its easy handle has left the
 * multi handle.
 */
#include "host/desktop/CurlHttpClient.h"

#include "platform/Fault.h"

#include <cctype>
#include <curl/curl.h>
#include <mutex>
#include <stdexcept>

namespace ff::host {
namespace {

using Clock = std::chrono::steady_clock;

/// As many as a browser opens to one server, so that both hosts put a server under the same load.
constexpr long kConnectionsPerHost = 6;
/// An answer larger than this is no backend's, and is cut off.
constexpr std::size_t kLargestBody = 16 << 20;
/// libcurl keeps its own time limit; this one, checked in `Poll`, answers a request that it somehow missed.
constexpr std::chrono::milliseconds kDeadlineSlack{250};
/// How long `Finish` lets libcurl wait for the network at a time, so that its limit is kept closely.
constexpr int kFinishSliceMs = 20;

// The library is set up once however many clients are made. The result is kept, so after a failure
// each later client throws as well.
void SetUpLibrary() {
    static std::once_flag once;
    static CURLcode result = CURLE_OK;
    std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (result != CURLE_OK)
        throw std::runtime_error(std::string("libcurl can't be set up: ") + curl_easy_strerror(result));
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The colon must follow the name directly, so "Retry-After-X: 5" doesn't match "Retry-After". The
// length check comes first because it keeps line[name.size()] within the line. Letter case is
// ignored, as HTTP does for header names.
bool IsHeader(std::string_view line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != std::tolower(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

} // namespace

// What one request needs while libcurl works on it. Write and Header get its address as self, and
// libcurl uses the body, the header list and the error buffer in place instead of copying them.
struct CurlHttpClient::Transfer {
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    // May be called many times for one answer, a piece at a time. The error return ends the
    // transfer, so an answer that grows past 16777216 bytes is reported as status 0 without its
    // body.
    static std::size_t Write(char* bytes, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t length = size * count;
        if (transfer.response.body.size() + length > kLargestBody)
            return CURL_WRITEFUNC_ERROR;
        transfer.response.body.append(bytes, length);
        return length;
    }

    // Called with one header line at a time, which has no terminating zero and still carries its
    // line break; hence the view with a length, and the trimming.
    static std::size_t Header(char* bytes, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(bytes, size * count);
        // A status line starts each answer, interim ones and those of a proxy included: only the last one counts.
        if (line.starts_with("HTTP/"))
            transfer.response.retryAfterSeconds.reset();
        else if (IsHeader(line, "Retry-After"))
            transfer.response.retryAfterSeconds = ParseRetryAfter(Trimmed(line.substr(line.find(':') + 1)));
        return line.size();
    }

    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    OnDone onDone;
    HttpResponse response;
    Clock::time_point deadline;
    char error[CURL_ERROR_SIZE] = {};
};

CurlHttpClient::CurlHttpClient() {
    SetUpLibrary();
    m_Multi = curl_multi_init();
    if (!m_Multi)
        throw std::runtime_error("libcurl can't make a multi handle");
    curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

CurlHttpClient::~CurlHttpClient() {
    // Each easy handle leaves the multi handle before its Transfer cleans it up, and the multi
    // handle goes last. Requests still unanswered are dropped without a call to their callbacks.
    for (auto& [easy, transfer] : m_Transfers)
        curl_multi_remove_handle(m_Multi, easy);
    m_Transfers.clear();
    curl_multi_cleanup(m_Multi);
}

void CurlHttpClient::Send(HttpRequest request, OnDone onDone) {
    // Keeps the refusal for the next Poll, as Send itself must not answer. It moves from the
    // onDone parameter by reference, so that must still hold the callback whenever this is called.
    const auto refuse = [&](std::string why) {
        HttpResponse response;
        response.error = std::move(why);
        m_Refused.emplace_back(std::move(onDone), std::move(response));
    };
    if (std::string problem = CheckRequest(request); !problem.empty())
        return refuse(std::move(problem));

    auto transfer = std::make_unique<Transfer>();
    transfer->easy = curl_easy_init();
    if (!transfer->easy)
        return refuse("libcurl can't make a transfer");
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    // A timeout of 10000 ms gives a deadline 10250 ms from now, so libcurl's own limit normally
    // comes first.
    transfer->deadline = Clock::now() + transfer->request.timeout + kDeadlineSlack;

    const HttpRequest& sent = transfer->request;
    CURL* easy = transfer->easy;
    // curl_slist_append copies the text, so the temporary string may go at once.
    for (const auto& [name, value] : sent.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // libcurl would otherwise ask a large body's leave first, which costs a round trip, or a second.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");

    curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
    // An address with another scheme, such as "file:", fails as a transfer and is answered with
    // status 0.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (sent.method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl doesn't copy this, so the body must stay unchanged in transfer->request until
        // the transfer ends. The size is given separately so that a body with zero bytes in it
        // goes out whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeout.count()));
    // Signals would reach the game's own handlers, and a threaded resolver needs none.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The first option checks the certificate's chain, the second that it is made out to this
    // host. A server that fails either gives no answer, only an error.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::Header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);

    if (const CURLMcode added = curl_multi_add_handle(m_Multi, easy); added != CURLM_OK) {
        // The callback has already moved into the transfer, so it is taken back for refuse to use.
        onDone = std::move(transfer->onDone);
        return refuse(std::string("libcurl can't start the transfer: ") + curl_multi_strerror(added));
    }
    m_Transfers.emplace(easy, std::move(transfer));
}

void CurlHttpClient::Poll() {
    // An answer that polls again waits for the next frame.
    if (m_IsPolling)
        return;
    m_IsPolling = true;
    // Taken out whole, so that a request refused during the callbacks below waits for a later
    // Poll.
    auto answers = std::exchange(m_Refused, {});
    if (!m_Transfers.empty()) {
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        // The results are copied here because a message from libcurl can't be read any more once
        // its handle is removed.
        std::vector<std::pair<void*, CURLcode>> finished;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &left))
            if (message->msg == CURLMSG_DONE)
                finished.emplace_back(message->easy_handle, message->data.result);
        const Clock::time_point now = Clock::now();
        // A transfer that libcurl has just reported is left out. Listed twice, it would already be
        // gone from m_Transfers when the loop below looked it up again.
        for (const auto& [easy, transfer] : m_Transfers)
            if (transfer->deadline < now &&
                std::ranges::find(finished, easy, &decltype(finished)::value_type::first) == finished.end())
                finished.emplace_back(easy, CURLE_OPERATION_TIMEDOUT);
        for (const auto& [easy, result] : finished) {
            auto found = m_Transfers.find(easy);
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            m_Transfers.erase(found);
            curl_multi_remove_handle(m_Multi, easy);
            HttpResponse& response = transfer->response;
            if (result == CURLE_OK) {
                long status = 0;
                // A status such as 404 or 503 comes this way too: for libcurl any complete answer
                // is a success.
                curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
                response.status = static_cast<int>(status);
            } else {
                // Drops a body received in part and any Retry-After, and puts back the status 0
                // that means no answer.
                response = {};
                response.error = curl_easy_strerror(result);
                if (transfer->error[0] != 0)
                    response.error += std::string(": ") + transfer->error;
            }
            answers.emplace_back(std::move(transfer->onDone), std::move(response));
        }
    }
    m_IsPolling = false;
    // The finished transfers have left m_Transfers and the answers are in a local list, so a
    // callback may call Send without disturbing this loop.
    for (auto& [onDone, response] : answers)
        if (onDone)
            Faults::Contain([&] { onDone(std::move(response)); });
}

void CurlHttpClient::Finish(std::chrono::milliseconds longest) {
    const Clock::time_point end = Clock::now() + longest;
    // Done even when longest is zero, so refusals and answers that have already come still go out.
    Poll();
    for (Clock::time_point now = Clock::now(); InFlight() > 0 && now < end; now = Clock::now()) {
        // Only here may libcurl wait for the network: the game has quit, and draws no more frames.
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        // The remaining time is rounded down, so 1 is added: with 0.4 ms left it waits 1 ms
        // instead of spinning on 0. With 500 ms left the slice is 20 ms.
        curl_multi_poll(m_Multi, nullptr, 0, static_cast<int>(std::min<long long>(remaining + 1, kFinishSliceMs)),
                        nullptr);
        Poll();
    }
}

std::unique_ptr<HttpClient> MakeHttpClient() {
    return std::make_unique<CurlHttpClient>();
}

} // namespace ff::host
