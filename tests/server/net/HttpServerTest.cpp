/*
 * Drives an HTTP server over loopback sockets and compares what raw clients receive with what the
 * handler was given. Most tests choose their options, start the fixture's server on its fake
 * handler, send hand-built requests and then read the replies and the recorded calls. The server
 * works on threads of its own, so a test that depends on busy workers first blocks the handler and
 * waits until the calls have arrived. Limits and timeouts are set small, or so slow to refill,
 * that each outcome is settled within the clients' waits.
 */
#include "ServerTestKit.h"

#include "platform/Log.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace ff::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Starts no server by itself, as each test sets its options first. Port() reads through the
// optional, so it may be called only after Start().
class HttpServerTest : public testing::Test {
protected:
    std::optional<RunningServer> m_Server;
    FakeHandler m_Handler;

    // A second Start() would end the server that is there before it builds the next, as emplace
    // destroys the old value first.
    void Start(ServerOptions options = TestOptions()) { m_Server.emplace(std::move(options), m_Handler); }
    std::uint16_t Port() { return (*m_Server)->Port(); }
};

TEST_F(HttpServerTest, ACallReachesTheHandlerWithWhatItWasSentAndItsAnswerGoesBack) {
    std::vector<std::string> log;
    std::mutex logMutex;
    // The server's threads write to the sink while the test runs, so the lines are added under a
    // lock. The sink refers to locals of this test and must be taken out before they go.
    Log::SetSink([&](ELogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex);
        log.emplace_back(line);
    });
    // A status other than 200 and a wait of 7 show that the server passes on the handler's own
    // answer: the 7 comes back as the Retry-After header.
    m_Handler.answer = {409, R"({"error":"busy"})", 7};
    ServerOptions options = TestOptions();
    options.address = "::";
    Start(options);

    struct Case {
        std::string address; ///< The client's, which the handler is told.
    };
    for (const Case& test : {Case{"127.0.0.1"}, Case{"::1"}}) {
        SCOPED_TRACE(test.address);
        RawClient client(test.address, Port());
        ASSERT_TRUE(client.IsConnected());
        const std::string body = R"({"customId":"device-1"})";
        for (int call = 0; call < 2; ++call) { // on one kept-alive connection
            const auto reply = client.Call(PostRequest(
                "LoginWithCustomID", body, "Authorization: Bearer SECRET-TICKET-42\r\nFoil-Client: 1.0\r\n"));
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 409);
            EXPECT_EQ(reply->body, R"({"error":"busy"})");
            EXPECT_EQ(reply->Header("Content-Type"), "application/json");
            EXPECT_EQ(reply->Header("Retry-After"), "7");
            EXPECT_TRUE(reply->keepAlive);
        }
        const auto calls = m_Handler.Calls();
        ASSERT_FALSE(calls.empty());
        const contract::WireCall& seen = calls.back();
        EXPECT_EQ(seen.operation, "LoginWithCustomID");
        EXPECT_EQ(seen.ticket, "SECRET-TICKET-42");
        EXPECT_EQ(seen.body, body);
        EXPECT_EQ(seen.clientVersion, "1.0");
        EXPECT_EQ(seen.address, test.address);
    }
    // Two addresses with two calls each.
    EXPECT_EQ(m_Handler.Calls().size(), 4U);

    // Joined before the log is read: a line may be written after its reply was sent, and the
    // checks below read the list without the lock.
    m_Server->Join();
    Log::SetSink({});
    // This also proves that lines were caught at all; with an empty log the check for the ticket
    // would pass and show nothing.
    EXPECT_THAT(log, testing::Contains(HasSubstr("POST /v1/LoginWithCustomID 409")));
    EXPECT_THAT(log, testing::Each(Not(HasSubstr("SECRET-TICKET"))));
}

TEST_F(HttpServerTest, ABodyReachesTheHandlerWholeWhateverItsLengthAgainstTheFirstRead) {
    // A waiting connection reads its next request 512 bytes at first, and the rest of a longer one apart.
    ServerOptions options = TestOptions();
    options.limits.maxBodyBytes = 64 * 1024;
    Start(options);
    // The body that makes a request of `requestBytes`, head and all.
    const auto bodyFor = [](std::size_t requestBytes) {
        // The head grows with the digits of Content-Length, so the length is found by trying. An
        // empty body already counts one digit, and five are the most needed here, so this start is
        // never too long. For 511 bytes and a body length of three digits it gives 511 - 5 + 2 =
        // 508, and the loop adds 3.
        std::size_t length = requestBytes - PostRequest("SaveData", "").size() - 5;
        while (PostRequest("SaveData", std::string(length, 'x')).size() < requestBytes)
            ++length;
        return std::string(length, 'x');
    };
    struct Case {
        std::size_t requestBytes; ///< The first request's, head and body.
        std::size_t piece;        ///< Sent in writes of this many bytes; 0 sends both requests in one.
    };
    // The sizes lie just below, at and just above the 512 bytes of the first read, then past twice
    // that and far beyond. With 511 in one write, that read can also take the first byte of the
    // second request, which must not be lost. With 512 in pieces of 300, the second write ends the
    // first request with 212 bytes and begins the next with 88.
    for (const Case& test : {Case{511, 0}, Case{512, 0}, Case{513, 0}, Case{1025, 0}, Case{40'000, 0}, Case{512, 300},
                             Case{40'000, 700}}) {
        SCOPED_TRACE(testing::Message() << test.requestBytes << " bytes in pieces of " << test.piece);
        const std::string first = bodyFor(test.requestBytes);
        const std::string firstRequest = PostRequest("SaveData", first);
        // One more digit in the length makes the request grow by two bytes at once and could step
        // over the wanted size, which this would catch.
        ASSERT_EQ(firstRequest.size(), test.requestBytes);
        const std::string second = "{\"after\":" + std::to_string(test.requestBytes) + "}";
        const std::string both = firstRequest + PostRequest("SaveData", second);
        RawClient client("127.0.0.1", Port());
        ASSERT_TRUE(client.IsConnected());
        // The handler lives through all cases, so each one counts from what it has already
        // recorded.
        const std::size_t before = m_Handler.Calls().size();
        const std::size_t piece = test.piece == 0 ? both.size() : test.piece;
        for (std::size_t at = 0; at < both.size(); at += piece)
            client.Send(std::string_view(both).substr(at, piece));
        // Both replies are read before the calls are looked at, so that both requests have been
        // handled by then.
        EXPECT_EQ(StatusOf(client.Read()), 200);
        EXPECT_EQ(StatusOf(client.Read()), 200);
        const auto calls = m_Handler.Calls();
        ASSERT_EQ(calls.size(), before + 2);
        EXPECT_EQ(calls[before].body, first);
        EXPECT_EQ(calls[before + 1].body, second);
    }
}

TEST_F(HttpServerTest, HealthFollowsTheHandlerAndTheServer) {
    Start();
    RawClient client("127.0.0.1", Port());
    const auto healthy = client.Call(GetRequest("/health"));
    ASSERT_TRUE(healthy);
    EXPECT_EQ(healthy->status, 200);
    // Changed while the connection stays open: the second answer has to come from asking the
    // handler again, not from the first result.
    m_Handler.healthy = false;
    const auto sick = client.Call(GetRequest("/health"));
    ASSERT_TRUE(sick);
    EXPECT_EQ(sick->status, 503);
    EXPECT_TRUE(m_Handler.Calls().empty());
}

TEST_F(HttpServerTest, WhatNeedsNoHandlerIsAnsweredWhileEveryWorkerIsBusy) {
    Start();
    // Each call now stays in the handler until Release(), and holds its worker all that time.
    m_Handler.Block();
    const int workers = TestOptions().workerThreads;
    std::vector<std::unique_ptr<RawClient>> busy;
    for (int i = 0; i < workers; ++i) {
        busy.push_back(std::make_unique<RawClient>("127.0.0.1", Port()));
        busy.back()->Send(PostRequest("Save", "{}"));
    }
    // Without this wait a worker could still be free to answer the health check, and the test
    // would pass without showing anything.
    ASSERT_TRUE(m_Handler.AwaitCalls(static_cast<std::size_t>(workers)));

    // A balancer's check that waited behind the players' calls would take the server out of its turn.
    RawClient other("127.0.0.1", Port());
    EXPECT_EQ(StatusOf(other.Call(GetRequest("/health"))), 200);
    EXPECT_EQ(StatusOf(other.Call(GetRequest("/no/such/path"))), 404);
    m_Handler.Release();
    for (auto& client : busy)
        EXPECT_EQ(StatusOf(client->Read()), 200);
}

/// Holds the call "First" until it is let go, and every other call until the test has had the first one's answer.
class QueueingHandler : public ApiHandler {
public:
    contract::WireAnswer Serve(const contract::WireCall& call) override {
        // Both waits below give the lock up while they sleep. Otherwise a held call would stop
        // IsBackend() and Await(), and the test could never see the others arrive.
        std::unique_lock lock(m_Mutex);
        ++m_Served;
        m_Changed.notify_all();
        // This wait has no time limit: a test that sends "First" must call LetFirstGo(), or the
        // worker never comes back.
        if (call.operation == "First")
            m_Changed.wait(lock, [&] { return m_IsFirstLetGo; });
        else // Longer than the test's client waits, so that a first answer that never comes fails the test.
            m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_IsFirstAnswered; });
        return {200, "{}", std::nullopt};
    }
    bool IsHealthy() override { return true; }
    // Counts a call on its arrival, while Serve() counts it once a worker has it. The difference
    // between the two is the number of calls that queue, which holds as long as the server asks
    // this once for each call before it queues it.
    bool IsBackend() override {
        const std::lock_guard lock(m_Mutex);
        ++m_Asked;
        m_Changed.notify_all();
        return true;
    }

    /// Waits until `count` calls have reached the server, and `served` of them a worker.
    bool Await(int count, int served) {
        std::unique_lock lock(m_Mutex);
        // Gives false after 5 s, so a call that never arrives fails the test instead of hanging
        // it. The counts are lower bounds, as more calls may come in meanwhile.
        return m_Changed.wait_for(lock, std::chrono::seconds(5),
                                  [&] { return m_Asked >= count && m_Served >= served; });
    }
    void LetFirstGo() { Set(m_IsFirstLetGo); }
    void FirstAnswered() { Set(m_IsFirstAnswered); }

private:
    // The flag changes under the lock that the waiting calls check it with. Without it, a change
    // between a waiter's check and its sleep would go unnoticed.
    void Set(bool& flag) {
        const std::lock_guard lock(m_Mutex);
        flag = true;
        m_Changed.notify_all();
    }

    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    int m_Asked = 0, m_Served = 0;
    bool m_IsFirstLetGo = false, m_IsFirstAnswered = false;
};

TEST(HttpServerQueue, AServedCallIsAnsweredWithoutWaitingBehindTheCallsQueuedForAWorker) {
    QueueingHandler handler;
    ServerOptions options = TestOptions();
    // With a second worker the first answer could get through on that one, and the order of the
    // queue wouldn't matter.
    options.workerThreads = 1;
    // Declared after the handler, so that it is destroyed first and no worker calls a handler that
    // is gone.
    RunningServer server(options, handler);
    RawClient first("127.0.0.1", server->Port());
    first.Send(PostRequest("First", "{}"));
    ASSERT_TRUE(handler.Await(1, 1));
    // The only worker is busy with the first call, so these queue for it.
    constexpr int kQueued = 4;
    std::vector<std::unique_ptr<RawClient>> queued;
    for (int i = 0; i < kQueued; ++i) {
        queued.push_back(std::make_unique<RawClient>("127.0.0.1", server->Port()));
        queued.back()->Send(PostRequest("Later", "{}"));
    }
    // Five calls have arrived and one has a worker, so four are queued. Only then may the first
    // go, or its answer would have nothing to wait behind.
    ASSERT_TRUE(handler.Await(1 + kQueued, 1));

    // The next queued call takes the worker, and holds it until the first answer has arrived.
    handler.LetFirstGo();
    EXPECT_EQ(StatusOf(first.Read()), 200);
    // From here on the queued calls find the flag set and return at once, so the single worker
    // gets through all four without their 10 s waits.
    handler.FirstAnswered();
    for (auto& client : queued)
        EXPECT_EQ(StatusOf(client->Read()), 200);
}

TEST_F(HttpServerTest, WhatBreaksALimitOrIsNoCallIsRefusedBeforeTheHandler) {
    Start();
    const ServerLimits limits = TestOptions().limits;
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    // Each case breaks one rule. The plain body is a single byte too long and says so in its
    // Content-Length. The chunked one names no total, so the server has to count what it reads:
    // its chunk size 2000 is hexadecimal, 8192 bytes.
    const Case cases[] = {
        {"a body over the limit", PostRequest("Save", std::string(limits.maxBodyBytes + 1, 'x')), 413},
        {"a chunked body over the limit",
         "POST /v1/Save HTTP/1.1\r\nHost: shop\r\nTransfer-Encoding: chunked\r\n\r\n2000\r\n" +
             std::string(0x2000, 'x') + "\r\n0\r\n\r\n",
         413},
        {"headers over the limit",
         PostRequest("Save", "{}", "X-Padding: " + std::string(limits.maxHeaderBytes, 'p') + "\r\n"), 431},
        {"an unknown path", PostRequest("../Save", "{}"), 404},
        {"an unknown root", GetRequest("/v2/Save"), 404},
        {"no operation", PostRequest("", "{}"), 404},
        {"a call that isn't POST", GetRequest("/v1/Save"), 405},
        {"health that isn't GET", "POST /health HTTP/1.1\r\nHost: shop\r\nContent-Length: 0\r\n\r\n", 405},
        {"no HTTP", "HELLO THERE\r\n\r\n", 400},
        {"a bad length", "POST /v1/Save HTTP/1.1\r\nHost: shop\r\nContent-Length: many\r\n\r\n", 400},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A connection of its own for each case, as a refused request may leave bytes behind or
        // end its connection.
        RawClient client("127.0.0.1", Port());
        const auto reply = client.Call(test.request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, test.status);
        const auto error = nlohmann::json::parse(reply->body, nullptr, false);
        // The code is the same for every refusal here; the body's status repeats the one of the
        // reply.
        EXPECT_EQ(error["error"]["code"], 3) << reply->body;
        EXPECT_EQ(error["error"]["status"], test.status);
        EXPECT_TRUE(error["error"]["message"].is_string());
        // HTTP asks that a 405 names the methods that the path does take.
        if (test.status == 405) {
            EXPECT_FALSE(reply->Header("Allow").empty());
        }
    }
    EXPECT_TRUE(m_Handler.Calls().empty());
}

TEST_F(HttpServerTest, AConnectionThatSendsHalfARequestOrNoneIsDropped) {
    ServerOptions options = TestOptions();
    // Bounds the wait between requests, which the last two clients here run into: one never sends
    // a byte, the other stays quiet after its answer.
    options.limits.idleTimeout = std::chrono::milliseconds(200);
    Start(options);
    const std::string whole = PostRequest("Save", R"({"coins":10})");
    // The body has 12 bytes, so the second case stops after 8 of them, with a complete head that
    // promises more.
    for (const std::size_t sent : {whole.size() / 3, whole.size() - 4}) { // in the headers, in the body
        SCOPED_TRACE(sent);
        RawClient client("127.0.0.1", Port());
        client.Send(std::string_view(whole).substr(0, sent));
        // The client gives up after a few seconds, long after the request timeout.
        EXPECT_TRUE(client.IsClosedByServer());
    }
    // Half a body must not reach the handler as if it were the whole save.
    EXPECT_TRUE(m_Handler.Calls().empty());

    RawClient silent("127.0.0.1", Port());
    EXPECT_TRUE(silent.IsClosedByServer());
    RawClient done("127.0.0.1", Port());
    EXPECT_EQ(StatusOf(done.Call(whole)), 200);
    EXPECT_TRUE(done.IsClosedByServer());
}

TEST_F(HttpServerTest, TooManyCallsFromOneAddressOrForOneTicketWaitTheirTurn) {
    struct Case {
        const char* what;
        RateLimit perAddress;
        RateLimit perTicket;
        const char* otherTicket; ///< A call after the refused one, which goes ahead.
        int otherStatus;
    };
    // One call every 100 s, so none comes back while the test runs.
    const RateLimit twoThenSlow{0.01, 2};
    const Case cases[] = {
        {"by address", twoThenSlow, {}, "Authorization: Bearer other\r\n", 429},
        {"by ticket", {}, twoThenSlow, "Authorization: Bearer other\r\n", 200},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The old server goes first and takes its counts along, so the second case starts with its
        // full two calls. The handler stays, which is why its calls are counted from callsBefore.
        m_Server.reset();
        ServerOptions options = TestOptions();
        // The limit that a case leaves at its default must let all four calls through, so that a
        // refusal can only come from the other one.
        options.limits.perAddress = test.perAddress;
        options.limits.perTicket = test.perTicket;
        Start(options);
        const std::size_t callsBefore = m_Handler.Calls().size();
        RawClient client("127.0.0.1", Port());
        const std::string call = PostRequest("Tick", "{}", "Authorization: Bearer mine\r\n");
        EXPECT_EQ(StatusOf(client.Call(call)), 200);
        EXPECT_EQ(StatusOf(client.Call(call)), 200);
        const auto refused = client.Call(call);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 429);
        // The first two calls use up the burst of 2, and at 0.01 calls a second the next is due
        // after 1 / 0.01 = 100 s.
        EXPECT_EQ(refused->Header("Retry-After"), "100");
        EXPECT_TRUE(refused->keepAlive);
        // Another ticket from the same address still meets the used-up address limit, but has a
        // ticket limit of its own.
        EXPECT_EQ(StatusOf(client.Call(PostRequest("Tick", "{}", test.otherTicket))), test.otherStatus);
        // A refused call never reaches the handler: two served before it, and a third only where
        // the other ticket goes ahead.
        EXPECT_EQ(m_Handler.Calls().size() - callsBefore, test.otherStatus == 200 ? 3U : 2U);
    }
}

TEST_F(HttpServerTest, AFailingHandlerIsAnsweredWithAServerFault) {
    // Only Serve() fails; the health check keeps the answer of FakeHandler, which the last request
    // relies on.
    struct Throwing : FakeHandler {
        contract::WireAnswer Serve(const contract::WireCall&) override {
            throw std::runtime_error("the store is gone");
        }
    } handler;
    Log::SetThreshold(ELogLevel::Error);
    RunningServer server(TestOptions(), handler);
    RawClient client("127.0.0.1", server->Port());
    const auto reply = client.Call(PostRequest("Save", "{}"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    // A fault inside the server has its own code, apart from the 3 that refused requests get.
    EXPECT_EQ(nlohmann::json::parse(reply->body)["error"]["code"], 8);
    // The connection still serves.
    EXPECT_EQ(StatusOf(client.Call(GetRequest("/health"))), 200);
    Log::SetThreshold(ELogLevel::Info);
}

TEST_F(HttpServerTest, StopAnswersTheCallsUnderWayAndClosesTheRest) {
    Start();
    m_Handler.Block();
    constexpr int kBusy = 3;
    std::vector<std::unique_ptr<RawClient>> busy;
    for (int i = 0; i < kBusy; ++i) {
        busy.push_back(std::make_unique<RawClient>("127.0.0.1", Port()));
        busy.back()->Send(PostRequest("Save", R"({"n":)" + std::to_string(i) + "}"));
    }
    RawClient idle("127.0.0.1", Port());
    ASSERT_EQ(StatusOf(idle.Call(GetRequest("/health"))), 200);
    // All three must be in the handler before the stop, or one might count as not yet under way
    // and be closed unanswered. Each holds a worker, so the options need at least three.
    ASSERT_TRUE(m_Handler.AwaitCalls(kBusy));

    // The calls are still blocked while this thread is joined, so Stop() has to return without
    // waiting for them. If it waited, the test would hang here, as Release() comes later.
    std::thread stopper([&] { (*m_Server)->Stop(); });
    stopper.join();
    EXPECT_TRUE(idle.IsClosedByServer());
    // A new connection gets no answer any more, although calls are still under way.
    EXPECT_FALSE(RawClient("127.0.0.1", Port()).Call(GetRequest("/health")));

    m_Handler.Release();
    for (auto& client : busy) {
        const auto reply = client->Read();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        // The answer itself tells the client not to send another request on this connection,
        // before the server closes it.
        EXPECT_FALSE(reply->keepAlive);
        EXPECT_TRUE(client->IsClosedByServer());
    }
    // Comes after Release(), since the workers can't end while the handler holds their calls.
    m_Server->Join();
}

/// Polls until a fresh connection from `from` is served, as the server notices a close in its own time.
bool IsServedSoon(std::uint16_t port, const std::string& from) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // Each try closes its connection at the end of the round, so the tries don't pile up
        // against the cap that they test.
        RawClient client("127.0.0.1", port, nullptr, from);
        if (StatusOf(client.Call(GetRequest("/health"))) == 200)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(HttpServerTest, ConnectionsFromOneAddressAreCappedWhileOtherAddressesConnect) {
    ServerOptions options = TestOptions();
    options.limits.connectionsPerAddress = 8;
    Start(options);
    std::vector<std::unique_ptr<RawClient>> held;
    for (std::size_t i = 0; i < options.limits.connectionsPerAddress; ++i) {
        held.push_back(std::make_unique<RawClient>("127.0.0.1", Port(), nullptr, "127.0.0.2"));
        // The answer shows that the server has taken this connection in and counted it before the
        // next one opens.
        ASSERT_EQ(StatusOf(held.back()->Call(GetRequest("/health"))), 200) << i;
    }
    RawClient over("127.0.0.1", Port(), nullptr, "127.0.0.2");
    EXPECT_TRUE(over.IsClosedByServer());
    RawClient other("127.0.0.1", Port(), nullptr, "127.0.0.3");
    EXPECT_EQ(StatusOf(other.Call(PostRequest("Tick", "{}"))), 200);
    // Health checks don't show up among the handler's calls, so the eight above add nothing.
    ASSERT_EQ(m_Handler.Calls().size(), 1U);
    EXPECT_EQ(m_Handler.Calls()[0].address, "127.0.0.3");

    // Each of the held ones still serves, and one that closes gives its place back.
    EXPECT_EQ(StatusOf(held.front()->Call(GetRequest("/health"))), 200);
    // Destroying the client closes its socket, which leaves seven of eight places taken.
    held.pop_back();
    EXPECT_TRUE(IsServedSoon(Port(), "127.0.0.2"));
}

TEST_F(HttpServerTest, IdleConnectionsAreClosedSoonerAsTheServerFills) {
    ServerOptions options = TestOptions();
    options.limits.maxConnections = 10;
    // Half of 10 connections is 5, so the second half of the loop below fills a server that
    // already counts as busy.
    options.limits.busyShare = 0.5;
    options.limits.busyIdleTimeout = std::chrono::milliseconds(100);
    Start(options);
    // Guards the test itself: with a short idle timeout the connections would close anyway, and
    // the busy one would go untested.
    ASSERT_EQ(options.limits.idleTimeout, std::chrono::minutes(1)) << "far longer than a client's read waits";
    std::vector<std::unique_ptr<RawClient>> idle;
    // The first ones start to wait on a quiet server, the last on a full one.
    for (std::size_t i = 0; i < options.limits.maxConnections; ++i) {
        idle.push_back(std::make_unique<RawClient>("127.0.0.1", Port(), nullptr, "127.0.0." + std::to_string(2 + i)));
        ASSERT_EQ(StatusOf(idle.back()->Call(GetRequest("/health"))), 200) << i;
    }
    // The first ones began to wait while the long timeout held. They must close as well, so the
    // shorter one has to reach waits that are already running.
    for (std::size_t i = 0; i < idle.size(); ++i)
        EXPECT_TRUE(idle[i]->IsClosedByServer()) << i;
    // Once they have gone, the server takes new players.
    EXPECT_TRUE(IsServedSoon(Port(), "127.0.0.2"));
}

TEST_F(HttpServerTest, ATrustedProxyNamesTheClientAndNoOneElseDoes) {
    ServerOptions options = TestOptions();
    options.trustedProxies = {"127.0.0.4", "127.0.1.0/24", "2001:db8::/32"};
    Start(options);
    struct Case {
        const char* what;
        const char* from;
        std::string headers;
        const char* client; ///< What the handler is told.
    };
    // The last hop counts, since the nearest proxy adds it; those before it came with the request
    // and can be made up. It is taken even when it lies in a trusted range itself, as
    // 2001:db8:cafe::17 does, and without its port and brackets. Where it is no address, the
    // connection's own one stands, not an earlier hop.
    const Case cases[] = {
        {"a client that names another", "127.0.0.1", "X-Forwarded-For: 203.0.113.9\r\n", "127.0.0.1"},
        {"the same in Forwarded", "127.0.0.5", "Forwarded: for=203.0.113.9\r\n", "127.0.0.5"},
        {"the proxy's last hop", "127.0.0.4", "X-Forwarded-For: 198.51.100.1, 203.0.113.7\r\n", "203.0.113.7"},
        {"the last of two lines, with a port", "127.0.1.9",
         "X-Forwarded-For: 198.51.100.1\r\nX-Forwarded-For: 203.0.113.8:4711\r\n", "203.0.113.8"},
        {"an IPv6 hop in Forwarded", "127.0.0.4",
         "Forwarded: for=198.51.100.1;proto=http, For=\"[2001:db8:cafe::17]:4711\";by=x\r\n", "2001:db8:cafe::17"},
        {"X-Forwarded-For over Forwarded", "127.0.0.4",
         "Forwarded: for=198.51.100.1\r\nX-Forwarded-For: 2001:db8::1\r\n", "2001:db8::1"},
        {"a hop that is no address", "127.0.0.4", "X-Forwarded-For: 203.0.113.7, unknown\r\n", "127.0.0.4"},
        {"a hidden one", "127.0.0.4", "Forwarded: for=_gateway\r\n", "127.0.0.4"},
        {"no header", "127.0.0.4", "", "127.0.0.4"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RawClient client("127.0.0.1", Port(), nullptr, test.from);
        const std::size_t before = m_Handler.Calls().size();
        ASSERT_EQ(StatusOf(client.Call(PostRequest("Tick", "{}", test.headers))), 200);
        // Exactly one new call, so the last one recorded belongs to this case.
        ASSERT_EQ(m_Handler.Calls().size(), before + 1);
        EXPECT_EQ(m_Handler.Calls().back().address, test.client);
    }
}

TEST_F(HttpServerTest, TheLimitsFollowTheClientThatATrustedProxyNames) {
    ServerOptions options = TestOptions();
    options.trustedProxies = {"127.0.0.4"};
    options.limits.perAddress = {0.01, 2}; // one call every 100 s after the first two
    options.limits.connectionsPerAddress = 2;
    Start(options);
    const auto call = [](const std::string& client) {
        return PostRequest("Tick", "{}", "X-Forwarded-For: " + client + "\r\n");
    };

    // The proxy's connections carry many players: the cap of one address doesn't hold them.
    std::vector<std::unique_ptr<RawClient>> proxy;
    // Four connections are twice the cap of 2, and the server answers on each.
    for (int i = 0; i < 4; ++i) {
        proxy.push_back(std::make_unique<RawClient>("127.0.0.1", Port(), nullptr, "127.0.0.4"));
        ASSERT_EQ(StatusOf(proxy.back()->Call(GetRequest("/health"))), 200) << i;
    }
    // Three calls on three connections name the same client, and the third is refused: the count
    // goes by the named client, not by connection. The fourth connection names another, who has
    // two calls of his own.
    EXPECT_EQ(StatusOf(proxy[0]->Call(call("203.0.113.1"))), 200);
    EXPECT_EQ(StatusOf(proxy[1]->Call(call("203.0.113.1"))), 200);
    EXPECT_EQ(StatusOf(proxy[2]->Call(call("203.0.113.1"))), 429);
    EXPECT_EQ(StatusOf(proxy[3]->Call(call("203.0.113.2"))), 200);
    // An IPv6 client counts by its /64 behind the proxy as well.
    EXPECT_EQ(StatusOf(proxy[0]->Call(call("2001:db8:1:2::a"))), 200);
    // The addresses ending in a and b share 2001:db8:1:2::/64 and use up its two calls, so c is
    // refused on its first. Counted singly, a client could take a new address from its network for
    // each call.
    EXPECT_EQ(StatusOf(proxy[0]->Call(call("2001:db8:1:2::b"))), 200);
    EXPECT_EQ(StatusOf(proxy[0]->Call(call("2001:db8:1:2::c"))), 429);

    // A client that names a new address each time is still one address, and one of two connections.
    RawClient direct("127.0.0.1", Port(), nullptr, "127.0.0.5");
    // This client is no trusted proxy, so its header is ignored and all three calls count for
    // 127.0.0.5.
    EXPECT_EQ(StatusOf(direct.Call(call("203.0.113.3"))), 200);
    EXPECT_EQ(StatusOf(direct.Call(call("203.0.113.4"))), 200);
    EXPECT_EQ(StatusOf(direct.Call(call("203.0.113.5"))), 429);
    // Kept open beside the direct one, which a 429 doesn't close. The two fill the cap, and the
    // third is one too many.
    RawClient second("127.0.0.1", Port(), nullptr, "127.0.0.5");
    RawClient third("127.0.0.1", Port(), nullptr, "127.0.0.5");
    EXPECT_TRUE(third.IsClosedByServer());
}

TEST(HttpServerOpening, FailsWithAReasonWhenItCantListen) {
    FakeHandler handler;
    ServerOptions options = TestOptions();
    // Takes the options by reference, so each call tries them as they stand by then.
    const auto open = [&] { const HttpServer server(options, handler); };
    HttpServer first(options, handler);
    // The first server holds this port until the test ends, so a second one can't listen on it.
    options.port = first.Port();
    EXPECT_THROW(open(), ServerError);
    // Port 0 lets the system pick a free one. Each cause is put right before the next is tried, so
    // that no failure hides behind an earlier one.
    options.port = 0;
    options.address = "not an address";
    EXPECT_THROW(open(), ServerError);
    options.address = "127.0.0.1";
    options.certificateFile = "/nonexistent/server.pem";
    options.keyFile = "/nonexistent/server.key";
    EXPECT_THROW(open(), ServerError);
    options.certificateFile.clear();
    options.keyFile.clear();
    // Prefixes one past the 32 and 128 bits of an address, an empty one, a name, and a number with
    // a letter after it, which a parser that stops at the 8 would take.
    for (const char* proxy : {"10.0.0.0/33", "fd00::/129", "10.0.0.0/", "a proxy", "10.0.0.1/8x"}) {
        SCOPED_TRACE(proxy);
        options.trustedProxies = {proxy};
        EXPECT_THROW(open(), ServerError);
    }
}

} // namespace
} // namespace ff::server
