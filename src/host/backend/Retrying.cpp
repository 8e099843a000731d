/*
 * Wraps another client and repeats the requests that are marked retryable. Each of these lives in
 * m_Jobs under an id from Send until Deliver. Answered either delivers an answer or keeps it and
 * sets resendAt, and Poll sends the job again once that time has come. A job with resendAt set is
 * waiting here; one without it is with the inner client. Other requests pass straight through and
 * leave no job.
 */
#include "host/backend/Retrying.h"

#include <algorithm>
#include <utility>

namespace ff::host {
namespace {

using std::chrono::milliseconds;

constexpr int kTooManyRequests = 429;
constexpr int kBadGateway = 502;
constexpr int kUnavailable = 503;
constexpr int kGatewayTimeout = 504;
/// Below 1 the band's lowest wait is this share of its highest.
constexpr float kLowestShare = 0.5f;

} // namespace

bool IsWorthRetrying(int status) {
    return status == 0 || status == kTooManyRequests || status == kBadGateway || status == kUnavailable ||
           status == kGatewayTimeout;
}

std::optional<milliseconds> RetryDelay(const RetryPolicy& policy, int sent, const HttpResponse& answer, float draw) {
    // sent counts the sends already made, so with 4 attempts the answer to the fourth is final.
    if (sent >= policy.attempts || sent < 1 || !IsWorthRetrying(answer.status))
        return std::nullopt;
    // With the default policy and sent at 3, the highest wait doubles from 500 to 1000 to 2000 ms,
    // and a draw of 0.5 takes 0.75 of it, 1500 ms. A Retry-After of 5 raises that to 5000 ms,
    // while one of 40 is above the limit of 30 and ends the retries. The loop stops at
    // longestDelay, so a policy with many attempts doesn't overflow the wait.
    milliseconds highest = policy.firstDelay;
    for (int retry = 1; retry < sent && highest < policy.longestDelay; ++retry)
        highest *= 2;
    highest = std::min(highest, policy.longestDelay);
    const float share = kLowestShare + (1 - kLowestShare) * std::clamp(draw, 0.0f, 1.0f);
    milliseconds wait(static_cast<milliseconds::rep>(static_cast<float>(highest.count()) * share));
    if (answer.retryAfterSeconds) {
        const std::chrono::seconds asked(*answer.retryAfterSeconds);
        if (asked > policy.longestRetryAfter)
            return std::nullopt;
        wait = std::max<milliseconds>(wait, asked);
    }
    return wait;
}

RetryingHttpClient::RetryingHttpClient(std::unique_ptr<HttpClient> inner, RetryPolicy policy, Clock clock,
                                       std::uint64_t seed)
    : m_Inner(std::move(inner)), m_Policy(policy), m_Clock(std::move(clock)), m_Draws(seed) {}

// The inner client goes last, and answers nothing as it goes.
RetryingHttpClient::~RetryingHttpClient() = default;

void RetryingHttpClient::Send(HttpRequest request, OnDone onDone) {
    if (!request.retryable)
        return m_Inner->Send(std::move(request), std::move(onDone));
    const std::uint64_t id = m_NextId++;
    Job& job = m_Jobs[id];
    job.request = std::move(request);
    job.onDone = std::move(onDone);
    SendNow(id, job);
}

void RetryingHttpClient::SendNow(std::uint64_t id, Job& job) {
    ++job.sent;
    job.resendAt.reset();
    // The request is copied, as a later retry needs it again, and each send has the full time
    // limit anew. The callback holds the id and not the job, which may be gone when it runs.
    m_Inner->Send(job.request, [this, id](HttpResponse answer) { Answered(id, std::move(answer)); });
}

void RetryingHttpClient::Answered(std::uint64_t id, HttpResponse answer) {
    const auto found = m_Jobs.find(id);
    if (found == m_Jobs.end())
        return;
    Job& job = found->second;
    const auto wait = m_IsFinishing ? std::nullopt : RetryDelay(m_Policy, job.sent, answer, m_Draws.Range(0.0f, 1.0f));
    if (!wait)
        return Deliver(id, std::move(answer));
    job.resendAt = m_Clock() + *wait;
    job.last = std::move(answer);
}

void RetryingHttpClient::Deliver(std::uint64_t id, HttpResponse answer) {
    const auto found = m_Jobs.find(id);
    // The id must be in the map. The callback is taken out first because the erase destroys the
    // job.
    OnDone onDone = std::move(found->second.onDone);
    m_Jobs.erase(found);
    // Last, as it may send again.
    if (onDone)
        onDone(std::move(answer));
}

void RetryingHttpClient::Poll() {
    m_Inner->Poll();
    // Read after the inner poll, whose answers may just have set new times.
    const auto now = m_Clock();
    std::vector<std::uint64_t> due;
    for (const auto& [id, job] : m_Jobs)
        if (job.resendAt && *job.resendAt <= now)
            due.push_back(id);
    for (const std::uint64_t id : due)
        if (const auto found = m_Jobs.find(id); found != m_Jobs.end())
            SendNow(id, found->second);
}

std::size_t RetryingHttpClient::InFlight() const {
    // Jobs already sent are counted by the inner client, so only the waiting ones are added.
    const auto waiting =
        std::ranges::count_if(m_Jobs, [](const auto& entry) { return entry.second.resendAt.has_value(); });
    return m_Inner->InFlight() + static_cast<std::size_t>(waiting);
}

void RetryingHttpClient::Finish(milliseconds longest) {
    // While this is set, Answered delivers whatever comes. The old value is put back at the end,
    // so that a Finish called from an answer doesn't clear it for the outer one.
    const bool wasFinishing = std::exchange(m_IsFinishing, true);
    // The ids are gathered first because Deliver erases jobs and its callbacks may add others,
    // which would upset a walk over the map.
    std::vector<std::uint64_t> waiting;
    for (const auto& [id, job] : m_Jobs)
        if (job.resendAt)
            waiting.push_back(id);
    for (const std::uint64_t id : waiting)
        if (const auto found = m_Jobs.find(id); found != m_Jobs.end())
            Deliver(id, std::move(found->second.last));
    m_Inner->Finish(longest);
    m_IsFinishing = wasFinishing;
}

} // namespace ff::host
