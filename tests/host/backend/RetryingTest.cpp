/*
 * Checks when a failed HTTP request is sent again and which answer its caller gets in the end. The
 * delay rule and the header parser are called directly with fixed values. The retrying client runs
 * over a scripted inner client and a clock that only the fixture moves, so 20 seconds of waiting
 * take no real time. A test sends through the outer client, stages an answer for the oldest open
 * request with AnswerNext, and then polls through Wait or Finish to have it delivered.
 */
#include "host/backend/Retrying.h"

#include <gmock/gmock.h>

#include <deque>

namespace ff::host {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

TEST(RetryDelay, WaitsLongerEachTimeWithinItsBandAndHonoursTheServer) {
    const RetryPolicy policy{.attempts = 5, .firstDelay = 100ms, .longestDelay = 300ms, .longestRetryAfter = 10s};
    struct Case {
        int status;
        std::optional<int> retryAfter;
        // Sends so far, the first included: at 3 the band is 100 * 4 = 400 ms, cut to 300, so a
        // draw of 0.5 gives 150 + 75 = 225 ms.
        int sent;
        float draw;
        // Empty means that the request is not sent again.
        std::optional<milliseconds> wait;
    };
    const Case cases[] = {
        // No answer, or a gateway's or busy server's: half to all of a band that doubles, up to the longest.
        {0, {}, 1, 0, 50ms},
        {0, {}, 1, 1, 100ms},
        {502, {}, 2, 0, 100ms},
        {504, {}, 2, 1, 200ms},
        {503, {}, 3, 0.5f, 225ms},
        {503, {}, 4, 1, 300ms},
        // Gives up after the last attempt.
        {503, {}, 5, 0, {}},
        // The server's wait, when it is longer; one that is too long is not waited for.
        {429, {}, 1, 1, 100ms},
        {429, 3, 1, 1, 3000ms},
        {503, 0, 2, 1, 200ms},
        {429, 11, 1, 0, {}},
        // Any other answer is handed over as it is.
        {200, {}, 1, 0, {}},
        {400, {}, 1, 0, {}},
        {500, {}, 1, 0, {}},
        {501, {}, 1, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.status << " after send " << each.sent);
        const HttpResponse answer{.status = each.status, .retryAfterSeconds = each.retryAfter};
        EXPECT_EQ(RetryDelay(policy, each.sent, answer, each.draw), each.wait);
    }
}

// Spaces around the number are dropped, but anything else beside the digits voids the whole value.
// Zero is a value of its own, distinct from none.
TEST(RetryAfter, TakesOnlySeconds) {
    EXPECT_EQ(ParseRetryAfter(" 120 "), 120);
    EXPECT_EQ(ParseRetryAfter("0"), 0);
    EXPECT_EQ(ParseRetryAfter("Wed, 21 Oct 2015 07:28:00 GMT"), std::nullopt);
    EXPECT_EQ(ParseRetryAfter("-5"), std::nullopt);
    EXPECT_EQ(ParseRetryAfter("5s"), std::nullopt);
    EXPECT_EQ(ParseRetryAfter(""), std::nullopt);
}

/// Answers what the test tells it to, in the order sent, at its next poll.
class ScriptedClient final : public HttpClient {
public:
    void Send(HttpRequest request, OnDone onDone) override {
        sent.push_back(request);
        m_Waiting.push_back(std::move(onDone));
    }
    void Poll() override {
        // The list is emptied before the first callback runs, so a callback may stage or poll
        // again without disturbing this loop.
        for (auto& [onDone, answer] : std::exchange(m_Answered, {}))
            onDone(answer);
    }
    std::size_t InFlight() const override { return m_Waiting.size() + m_Answered.size(); }
    void Finish(milliseconds) override { Poll(); }

    // Needs a request that is still unanswered, as front() on an empty deque is undefined.
    void AnswerNext(HttpResponse answer) {
        m_Answered.emplace_back(std::move(m_Waiting.front()), std::move(answer));
        m_Waiting.pop_front();
    }

    std::vector<HttpRequest> sent;

private:
    std::deque<OnDone> m_Waiting;
    std::vector<std::pair<OnDone, HttpResponse>> m_Answered;
};

class RetryingTest : public testing::Test {
protected:
    RetryingTest() {
        auto inner = std::make_unique<ScriptedClient>();
        // Kept before the move, as the retrying client owns the inner one from then on.
        m_Inner = inner.get();
        m_Client = std::make_unique<RetryingHttpClient>(
            std::move(inner), RetryPolicy{.attempts = 4, .firstDelay = 1s, .longestDelay = 8s},
            [this] { return m_Now; });
    }

    /// Polls once a frame for so long.
    void Wait(milliseconds time) {
        // Polls before each step and once more at the end, so Wait(10ms) polls twice: at the old
        // time and at the new one.
        for (const auto end = m_Now + time; m_Now < end; m_Now += 10ms)
            m_Client->Poll();
        m_Client->Poll();
    }

    HttpClient::OnDone Collect() {
        return [this](HttpResponse answer) { m_Answers.push_back(std::move(answer)); };
    }

    std::chrono::steady_clock::time_point m_Now;
    ScriptedClient* m_Inner = nullptr;
    std::unique_ptr<RetryingHttpClient> m_Client;
    std::vector<HttpResponse> m_Answers;
};

TEST_F(RetryingTest, SendsAReadAgainAfterLongerWaitsThenGivesUp) {
    m_Client->Send({.url = "read", .retryable = true}, Collect());
    std::vector<std::chrono::steady_clock::time_point> sentAt{m_Now};
    for (int attempt = 1; attempt <= 4; ++attempt) {
        m_Inner->AnswerNext({.status = attempt == 2 ? 0 : 503, .body = std::to_string(attempt)});
        const std::size_t sent = m_Inner->sent.size();
        while (m_Inner->sent.size() == sent && m_Answers.empty())
            Wait(10ms);
        sentAt.push_back(m_Now);
        EXPECT_EQ(m_Client->InFlight(), m_Answers.empty() ? 1u : 0u);
    }

    ASSERT_EQ(m_Inner->sent.size(), 4u);
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].status, 503);
    EXPECT_EQ(m_Answers[0].body, "4") << "the last answer is handed over";
    // Half of each band is all of the one before (0.5 to 1 s, 1 to 2 s, 2 to 4 s), so no draw can
    // make a later wait shorter. The last entry of sentAt is when the client gave up, not a send,
    // and is left out.
    for (int retry = 1; retry < 3; ++retry)
        EXPECT_GE(sentAt[retry + 1] - sentAt[retry], sentAt[retry] - sentAt[retry - 1]) << retry;
    EXPECT_GE(sentAt[1] - sentAt[0], 500ms);
    EXPECT_LE(sentAt[3] - sentAt[2], 4s + 20ms);
}

TEST_F(RetryingTest, WaitsAsLongAsTheServerAsks) {
    m_Client->Send({.url = "read", .retryable = true}, Collect());
    m_Inner->AnswerNext({.status = 429, .retryAfterSeconds = 3});
    // The first poll delivers the 429 at time zero, so the next try is due at 3000 ms: not yet at
    // 2990, but by 3010.
    Wait(2990ms);
    EXPECT_EQ(m_Inner->sent.size(), 1u);
    Wait(20ms);
    ASSERT_EQ(m_Inner->sent.size(), 2u);
    m_Inner->AnswerNext({.status = 200, .body = "done"});
    Wait(10ms);
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].body, "done");
}

TEST_F(RetryingTest, AWriteThatIsNotRetryableIsAnsweredAsItCame) {
    m_Client->Send({.url = "write", .body = "save"}, Collect());
    m_Inner->AnswerNext({.status = 503});
    // Longer than the longest delay of 8 s, so a retry would have shown by now.
    Wait(20s);
    EXPECT_EQ(m_Inner->sent.size(), 1u);
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].status, 503);
}

TEST_F(RetryingTest, FinishingAnswersWhatWaitsForItsNextTry) {
    m_Client->Send({.url = "read", .retryable = true}, Collect());
    m_Client->Send({.url = "write"}, Collect());
    m_Inner->AnswerNext({.status = 502, .body = "gateway"});
    Wait(10ms);
    EXPECT_EQ(m_Client->InFlight(), 2u);

    // This answers the write: the read's callback left the queue with the 502, and its next try is
    // at least 500 ms away.
    m_Inner->AnswerNext({.status = 200, .body = "saved"});
    m_Client->Finish(2s);
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_EQ(m_Answers[0].body, "gateway");
    EXPECT_EQ(m_Answers[1].body, "saved");
    EXPECT_EQ(m_Client->InFlight(), 0u);
    // Once finished, the read must not be sent again when its delay runs out.
    Wait(20s);
    EXPECT_EQ(m_Inner->sent.size(), 2u);
}

} // namespace
} // namespace ff::host
