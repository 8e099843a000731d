#include "ServerTestKit.h"

#include "platform/Log.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace ff::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpServerTest : public testing::Test {
protected:
    std::optional<RunningServer> m_Server;
    FakeHandler m_Handler;

    void Start(ServerOptions options = TestOptions()) { m_Server.emplace(std::move(options), m_Handler); }
    std::uint16_t Port() { return (*m_Server)->Port(); }
};

TEST_F(HttpServerTest, ACallReachesTheHandlerWithWhatItWasSentAndItsAnswerGoesBack) {
    std::vector<std::string> log;
    std::mutex logMutex;
    Log::SetSink([&](ELogLevel, std::string_view line) {
        const std::lock_guard lock(logMutex);
        log.emplace_back(line);
    });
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
        const ApiCall& seen = calls.back();
        EXPECT_EQ(seen.operation, "LoginWithCustomID");
        EXPECT_EQ(seen.ticket, "SECRET-TICKET-42");
        EXPECT_EQ(seen.body, body);
        EXPECT_EQ(seen.clientVersion, "1.0");
        EXPECT_EQ(seen.address, test.address);
    }
    EXPECT_EQ(m_Handler.Calls().size(), 4U);

    m_Server->Join();
    Log::SetSink({});
    EXPECT_THAT(log, testing::Contains(HasSubstr("POST /v1/LoginWithCustomID 409")));
    EXPECT_THAT(log, testing::Each(Not(HasSubstr("SECRET-TICKET"))));
}

TEST_F(HttpServerTest, HealthFollowsTheHandlerAndTheServer) {
    Start();
    RawClient client("127.0.0.1", Port());
    const auto healthy = client.Call(GetRequest("/health"));
    ASSERT_TRUE(healthy);
    EXPECT_EQ(healthy->status, 200);
    m_Handler.healthy = false;
    const auto sick = client.Call(GetRequest("/health"));
    ASSERT_TRUE(sick);
    EXPECT_EQ(sick->status, 503);
    EXPECT_TRUE(m_Handler.Calls().empty());
}

TEST_F(HttpServerTest, WhatBreaksALimitOrIsNoCallIsRefusedBeforeTheHandler) {
    Start();
    const ServerLimits limits = TestOptions().limits;
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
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
        RawClient client("127.0.0.1", Port());
        const auto reply = client.Call(test.request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, test.status);
        const auto error = nlohmann::json::parse(reply->body, nullptr, false);
        EXPECT_EQ(error["error"]["code"], 3) << reply->body;
        EXPECT_EQ(error["error"]["status"], test.status);
        EXPECT_TRUE(error["error"]["message"].is_string());
        if (test.status == 405) {
            EXPECT_FALSE(reply->Header("Allow").empty());
        }
    }
    EXPECT_TRUE(m_Handler.Calls().empty());
}

TEST_F(HttpServerTest, AConnectionThatSendsHalfARequestOrNoneIsDropped) {
    ServerOptions options = TestOptions();
    options.limits.idleTimeout = std::chrono::milliseconds(200);
    Start(options);
    const std::string whole = PostRequest("Save", R"({"coins":10})");
    for (const std::size_t sent : {whole.size() / 3, whole.size() - 4}) { // in the headers, in the body
        SCOPED_TRACE(sent);
        RawClient client("127.0.0.1", Port());
        client.Send(std::string_view(whole).substr(0, sent));
        // The client gives up after a few seconds, long after the request timeout.
        EXPECT_TRUE(client.IsClosedByServer());
    }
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
        m_Server.reset();
        ServerOptions options = TestOptions();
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
        EXPECT_EQ(refused->Header("Retry-After"), "100");
        EXPECT_TRUE(refused->keepAlive);
        EXPECT_EQ(StatusOf(client.Call(PostRequest("Tick", "{}", test.otherTicket))), test.otherStatus);
        EXPECT_EQ(m_Handler.Calls().size() - callsBefore, test.otherStatus == 200 ? 3U : 2U);
    }
}

TEST_F(HttpServerTest, AFailingHandlerIsAnsweredWithAServerFault) {
    struct Throwing : FakeHandler {
        ApiAnswer Serve(const ApiCall&) override { throw std::runtime_error("the store is gone"); }
    } handler;
    Log::SetThreshold(ELogLevel::Error);
    RunningServer server(TestOptions(), handler);
    RawClient client("127.0.0.1", server->Port());
    const auto reply = client.Call(PostRequest("Save", "{}"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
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
    ASSERT_TRUE(m_Handler.AwaitCalls(kBusy));

    std::thread stopper([&] { (*m_Server)->Stop(); });
    stopper.join();
    EXPECT_TRUE(idle.IsClosedByServer());
    EXPECT_FALSE(RawClient("127.0.0.1", Port()).Call(GetRequest("/health")));

    m_Handler.Release();
    for (auto& client : busy) {
        const auto reply = client->Read();
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_FALSE(reply->keepAlive);
        EXPECT_TRUE(client->IsClosedByServer());
    }
    m_Server->Join();
}

TEST(HttpServerOpening, FailsWithAReasonWhenItCantListen) {
    FakeHandler handler;
    ServerOptions options = TestOptions();
    const auto open = [&] { const HttpServer server(options, handler); };
    HttpServer first(options, handler);
    options.port = first.Port();
    EXPECT_THROW(open(), ServerError);
    options.port = 0;
    options.address = "not an address";
    EXPECT_THROW(open(), ServerError);
    options.address = "127.0.0.1";
    options.certificateFile = "/nonexistent/server.pem";
    options.keyFile = "/nonexistent/server.key";
    EXPECT_THROW(open(), ServerError);
}

} // namespace
} // namespace ff::server
