/*
 * Runs the curl-backed HTTP client on its own, behind the retrying wrapper and inside a stepped
 * game, against a loopback server that picks its reply by path. Send only starts a request; its
 * callback runs from a later Poll or Finish, so a test sends, polls until nothing is in flight or
 * a limit passes, and then inspects the collected answers. Requests in flight together may finish
 * in any order, so tests expecting several such answers sort or count them instead of relying on
 * position.
 */
#include "host/desktop/CurlHttpClient.h"

#include "host/backend/Retrying.h"
#include "playtest/Playtest.h"
#include "playtest/TempFolder.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace ff::host {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using EHow = LoopbackServer::Reply::EHow;
using Clock = std::chrono::steady_clock;

/// What the client under test has answered so far, each answer once.
struct Answers {
    // The callback keeps a pointer to this object, so it must stay in place for as long as a
    // request may still be answered.
    HttpClient::OnDone Collect() {
        return [this](HttpResponse response) { all.push_back(std::move(response)); };
    }
    std::vector<HttpResponse> all;
};

/// Polls as the frame loop would, until the client has nothing in flight or `longest` has gone.
void PollUntilDone(HttpClient& client, std::chrono::milliseconds longest = 5s) {
    // The deadline is fixed once, before the first poll. Running out of time is not reported here,
    // so callers check the number of answers themselves.
    for (const auto end = Clock::now() + longest; client.InFlight() > 0 && Clock::now() < end;) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

/// Answers each path in its own way: /echo with what it was sent, /status/N with that status, /busy with 429 and a
/// Retry-After of 1, /silent never, /hang-up by closing, /slow after 300 ms.
LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
    // The header lookup throws when the header is absent, so every request to this path must carry
    // it. An empty body still leaves both separating spaces in the reply.
    if (request.path == "/echo")
        return {.body = request.method + " " + request.body + " " + request.headers.at("foil-client")};
    // Eight is the length of "/status/", so "/status/404" leaves "404", which becomes status 404.
    if (request.path.starts_with("/status/"))
        return {.status = std::stoi(request.path.substr(8)), .body = "status"};
    // The spaces around the 1 check that the client still reads the value as a number.
    if (request.path == "/busy")
        return {.status = 429, .headers = {{"Retry-After", " 1 "}}};
    if (request.path == "/silent")
        return {.how = EHow::Silent};
    if (request.path == "/hang-up")
        return {.how = EHow::HangUp};
    if (request.path == "/slow")
        return {.body = "slow", .delay = 300ms};
    return {.status = 404};
}

class CurlHttpClientTest : public testing::Test {
protected:
    // Leaves the method at its default, which the echoed replies show to be POST even when the
    // body is empty.
    HttpRequest To(const std::string& path, std::string body = {}) {
        return {.url = m_Server.Url(path), .headers = {{"Foil-Client", "1.0"}}, .body = std::move(body)};
    }

    // Declared before the client and so destroyed after it: the server is still there while the
    // client shuts down.
    LoopbackServer m_Server{Serve};
    CurlHttpClient m_Client;
    Answers m_Answers;
};

TEST_F(CurlHttpClientTest, AnswersEachRequestOnceFromAPollAndNeverFromSend) {
    m_Client.Send(To("/echo", "hello"), m_Answers.Collect());
    HttpRequest broken = To("/echo");
    // Written out as is, the line break would end this header and start a second one, so the whole
    // request has to be refused.
    broken.headers.emplace_back("X-Split", "a\r\nInjected: yes");
    m_Client.Send(broken, m_Answers.Collect());
    m_Client.Send({.url = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/"},
                  m_Answers.Collect());
    // Two of the three requests cannot succeed, yet even their failures must wait for a poll, so
    // that no callback runs inside the caller's own Send.
    EXPECT_TRUE(m_Answers.all.empty());
    EXPECT_EQ(m_Client.InFlight(), 3u);

    PollUntilDone(m_Client);
    // Polling on after everything is answered would expose an answer delivered twice.
    for (int poll = 0; poll < 20; ++poll)
        m_Client.Poll();

    ASSERT_EQ(m_Answers.all.size(), 3u);
    const auto answered = [&](int status) { return std::ranges::count(m_Answers.all, status, &HttpResponse::status); };
    EXPECT_EQ(answered(200), 1);
    EXPECT_EQ(answered(0), 2);
    EXPECT_EQ(m_Server.Requests().size(), 1u) << "a header with a line break must not go out";
}

TEST_F(CurlHttpClientTest, SendsMethodHeadersAndBodyAndHandsBackAnyStatus) {
    m_Client.Send(To("/echo", R"({"key":"value"})"), m_Answers.Collect());
    m_Client.Send(To("/status/404"), m_Answers.Collect());
    m_Client.Send(To("/busy"), m_Answers.Collect());
    PollUntilDone(m_Client);

    ASSERT_EQ(m_Answers.all.size(), 3u);
    // Sorting by status gives 200, 404, 429 at indexes 0, 1 and 2, whichever finished first.
    std::ranges::sort(m_Answers.all, {}, &HttpResponse::status);
    EXPECT_EQ(m_Answers.all[0].status, 200);
    EXPECT_EQ(m_Answers.all[0].body, R"(POST {"key":"value"} 1.0)");
    EXPECT_EQ(m_Answers.all[1].status, 404);
    EXPECT_EQ(m_Answers.all[1].body, "status");
    EXPECT_EQ(m_Answers.all[1].error, "") << "an answer of any status is an answer";
    EXPECT_EQ(m_Answers.all[2].status, 429);
    EXPECT_EQ(m_Answers.all[2].retryAfterSeconds, 1);
    EXPECT_EQ(m_Answers.all[0].retryAfterSeconds, std::nullopt);

    m_Client.Send({.url = m_Server.Url("/echo"), .method = "GET", .headers = {{"Foil-Client", "2"}}},
                  m_Answers.Collect());
    PollUntilDone(m_Client);
    EXPECT_EQ(m_Answers.all.back().body, "GET  2");
}

TEST_F(CurlHttpClientTest, KeepsTheConnectionForTheNextRequest) {
    // Each request is finished before the next is sent, so a single connection can serve all
    // three.
    for (int request = 0; request < 3; ++request) {
        m_Client.Send(To("/echo"), m_Answers.Collect());
        PollUntilDone(m_Client);
    }
    ASSERT_EQ(m_Answers.all.size(), 3u);
    EXPECT_EQ(m_Server.Connections(), 1);
}

TEST_F(CurlHttpClientTest, AnswersWithNoStatusWhenTheServerIsSilentHangsUpOrIsNotThere) {
    struct Case {
        std::string url;
        std::chrono::milliseconds timeout;
        std::string error;
        std::chrono::milliseconds earliest;
    };
    const Case cases[] = {
        {m_Server.Url("/silent"), 400ms, "Timeout", 400ms},
        {m_Server.Url("/hang-up"), 10s, "", 0ms},
        // Refused at once, long before its time limit.
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", 10s, "", 0ms},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.url);
        Answers answers;
        const auto sent = Clock::now();
        m_Client.Send({.url = each.url, .timeout = each.timeout}, answers.Collect());
        // Three seconds is well past the 400 ms timeout but short of 10 s, so a hang-up or refusal
        // noticed only through its time limit would leave no answer and fail the count.
        PollUntilDone(m_Client, 3s);
        ASSERT_EQ(answers.all.size(), 1u);
        EXPECT_GE(Clock::now() - sent, each.earliest);
        EXPECT_EQ(answers.all[0].status, 0);
        // An empty expected text matches any error, so the next check is what demands that some
        // error is given.
        EXPECT_THAT(answers.all[0].error, HasSubstr(each.error));
        EXPECT_NE(answers.all[0].error, "");
    }
}

TEST_F(CurlHttpClientTest, CarriesManyRequestsAtOnce) {
    constexpr int kRequests = 40;
    for (int request = 0; request < kRequests; ++request)
        m_Client.Send(To("/echo", std::to_string(request)), m_Answers.Collect());
    m_Client.Send(To("/slow"), m_Answers.Collect());
    m_Client.Send(To("/slow"), m_Answers.Collect());
    EXPECT_EQ(m_Client.InFlight(), kRequests + 2u);
    PollUntilDone(m_Client);

    ASSERT_EQ(m_Answers.all.size(), kRequests + 2u);
    std::vector<std::string> bodies;
    for (const HttpResponse& answer : m_Answers.all)
        bodies.push_back(answer.body);
    // A count of exactly one for each body shows that no answer was lost, doubled or mixed up with
    // another.
    for (int request = 0; request < kRequests; ++request)
        EXPECT_EQ(std::ranges::count(bodies, "POST " + std::to_string(request) + " 1.0"), 1) << request;
    EXPECT_GT(m_Server.MostAtOnce(), 1) << "the slow ones were answered one after the other";
    EXPECT_LE(m_Server.Connections(), 6);
}

TEST_F(CurlHttpClientTest, AnAnswerMaySendAgainAndFinishWaitsOnlySoLong) {
    // The callback sends from inside Poll, so the client must cope with a new request arriving
    // while it hands out answers.
    m_Client.Send(To("/echo"), [&](HttpResponse) { m_Client.Send(To("/slow"), m_Answers.Collect()); });
    m_Client.Send(To("/silent"), m_Answers.Collect());
    // 200 ms leaves time for the echo but is less than the 300 ms delay of the slow reply, so the
    // slow and the silent request both remain.
    PollUntilDone(m_Client, 200ms);
    EXPECT_EQ(m_Client.InFlight(), 2u) << "the answer's own request is in flight";

    const auto started = Clock::now();
    m_Client.Finish(1s);
    EXPECT_GE(Clock::now() - started, 1s) << "the silent one is waited for";
    ASSERT_EQ(m_Answers.all.size(), 1u);
    EXPECT_EQ(m_Answers.all[0].body, "slow");
    EXPECT_EQ(m_Client.InFlight(), 1u);
}

TEST_F(CurlHttpClientTest, SendsAgainOnlyWhatIsRetryable) {
    int calls = 0;
    // Calls 1 and 2 get 503 and call 3 gets 200, which uses up the three attempts of the retryable
    // read. The write is call 4, gets 503 and is not repeated, making four requests in total.
    LoopbackServer flaky([&](const LoopbackServer::Request&) {
        return ++calls % 3 == 0 ? LoopbackServer::Reply{.body = "at last"} : LoopbackServer::Reply{.status = 503};
    });
    RetryingHttpClient client(std::make_unique<CurlHttpClient>(), {.attempts = 3, .firstDelay = 20ms});
    Answers answers;
    client.Send({.url = flaky.Url("/read"), .retryable = true}, answers.Collect());
    PollUntilDone(client);
    client.Send({.url = flaky.Url("/write")}, answers.Collect());
    PollUntilDone(client);

    ASSERT_EQ(answers.all.size(), 2u);
    EXPECT_EQ(answers.all[0].status, 200);
    EXPECT_EQ(answers.all[0].body, "at last");
    EXPECT_EQ(answers.all[1].status, 503);
    EXPECT_EQ(flaky.Requests().size(), 4u);
}

TEST(GameNetwork, IsPolledInEveryFrameAndTheQuitGivesItsRequestsAFewSeconds) {
    TempFolder folder;
    LoopbackServer server(Serve);
    Playtest game({.dataFolder = folder.Path(), .seed = 1, .buildScene = [] {}});
    HttpClient& network = game.App().Http();
    Answers answers;
    network.Send({.url = server.Url("/echo"), .headers = {{"Foil-Client", "1.0"}}}, answers.Collect());
    for (const auto end = Clock::now() + 5s; answers.all.empty() && Clock::now() < end;) {
        std::this_thread::sleep_for(2ms);
        // Checked after the sleep and before the step, so an answer arriving outside a frame is
        // caught.
        EXPECT_TRUE(answers.all.empty()) << "answered between frames";
        game.Step();
    }
    ASSERT_EQ(answers.all.size(), 1u);
    EXPECT_EQ(answers.all[0].status, 200);

    network.Send({.url = server.Url("/slow")}, answers.Collect());
    // The 60 s limit lies far beyond the quit's allowance, so the allowance must be what ends the
    // wait.
    network.Send({.url = server.Url("/silent"), .timeout = 60s}, answers.Collect());
    const auto quitAt = Clock::now();
    game.Quit();
    const auto quitting = Clock::now() - quitAt;
    // The echo and the slow reply make two; the silent request is dropped without an answer.
    ASSERT_EQ(answers.all.size(), 2u);
    EXPECT_EQ(answers.all[1].body, "slow");
    EXPECT_GE(quitting, GameApp::kQuitAllowance);
    EXPECT_LT(quitting, GameApp::kQuitAllowance + 1s) << "the quit waits for the network no longer than allowed";
}

} // namespace
} // namespace ff::host
