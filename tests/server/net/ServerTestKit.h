// A server on a free loopback port in a thread of its own, a handler that records what reaches it, and a client that
// writes raw bytes, so that a test can send what no well-behaved client would.
#pragma once

#include "server/net/HttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <openssl/ssl.h>

namespace ff::server {

/// Answers every call with `answer`, and keeps each call. Block() holds the calls until Release().
class FakeHandler : public ApiHandler {
public:
    contract::WireAnswer Serve(const contract::WireCall& call) override {
        std::unique_lock lock(m_Mutex);
        m_Calls.push_back(call);
        m_Changed.notify_all();
        m_Changed.wait(lock, [&] { return !m_Blocked; });
        return answer;
    }
    bool IsHealthy() override { return healthy; }

    std::vector<contract::WireCall> Calls() {
        const std::lock_guard lock(m_Mutex);
        return m_Calls;
    }
    /// Waits until `count` calls have arrived; false if they haven't in a few seconds.
    bool AwaitCalls(std::size_t count) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_Calls.size() >= count; });
    }
    void Block() {
        const std::lock_guard lock(m_Mutex);
        m_Blocked = true;
    }
    void Release() {
        const std::lock_guard lock(m_Mutex);
        m_Blocked = false;
        m_Changed.notify_all();
    }

    contract::WireAnswer answer{200, R"({"served":true})", std::nullopt};
    std::atomic<bool> healthy = true;

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<contract::WireCall> m_Calls;
    bool m_Blocked = false;
};

/// Limits small enough that a test of them takes a fraction of a second.
inline ServerOptions TestOptions() {
    ServerOptions options;
    options.address = "127.0.0.1";
    options.ioThreads = 2;
    options.workerThreads = 4;
    options.limits.maxBodyBytes = 4096;
    options.limits.maxHeaderBytes = 2048;
    options.limits.requestTimeout = std::chrono::milliseconds(300);
    options.limits.idleTimeout = std::chrono::milliseconds(60'000);
    options.limits.perAddress = {};
    options.limits.perTicket = {};
    options.limits.maxConnections = 1000;
    options.limits.stopGrace = std::chrono::milliseconds(5000);
    return options;
}

class RunningServer {
public:
    RunningServer(ServerOptions options, ApiHandler& handler)
        : m_Server(std::move(options), handler), m_Thread([this] { m_Server.Run(); }) {}
    ~RunningServer() { Join(); }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    HttpServer& operator*() { return m_Server; }
    HttpServer* operator->() { return &m_Server; }
    void Join() {
        m_Server.Stop();
        if (m_Thread.joinable())
            m_Thread.join();
    }

private:
    HttpServer m_Server;
    std::thread m_Thread;
};

struct Reply {
    int status = 0;
    boost::beast::http::fields headers;
    std::string body;
    bool keepAlive = false;

    std::string Header(std::string_view name) const { return std::string(headers[name]); }
};

/// 0 for no answer at all.
inline int StatusOf(const std::optional<Reply>& reply) {
    return reply ? reply->status : 0;
}

/// A connection that sends what it is given, plain or through TLS, from `from` when that is given (any 127.x.y.z is
/// this machine's). Every read gives up after a few seconds, so a test fails rather than hangs.
class RawClient {
public:
    RawClient(const std::string& address, std::uint16_t port, SSL_CTX* tls = nullptr, const std::string& from = "") {
        const bool v6 = address.find(':') != std::string::npos;
        m_Socket = socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        if (!from.empty() && !v6) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            inet_pton(AF_INET, from.c_str(), &source.sin_addr);
            if (bind(m_Socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0)
                return;
        }
        timeval wait{5, 0};
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        int one = 1;
        setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_storage peer{};
        socklen_t length = 0;
        if (v6) {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(&peer);
            in6->sin6_family = AF_INET6;
            in6->sin6_port = htons(port);
            inet_pton(AF_INET6, address.c_str(), &in6->sin6_addr);
            length = sizeof *in6;
        } else {
            auto* in4 = reinterpret_cast<sockaddr_in*>(&peer);
            in4->sin_family = AF_INET;
            in4->sin_port = htons(port);
            inet_pton(AF_INET, address.c_str(), &in4->sin_addr);
            length = sizeof *in4;
        }
        m_Connected = connect(m_Socket, reinterpret_cast<sockaddr*>(&peer), length) == 0;
        if (m_Connected && tls) {
            m_Tls = SSL_new(tls);
            SSL_set_fd(m_Tls, m_Socket);
            m_Connected = SSL_connect(m_Tls) == 1;
        }
    }
    ~RawClient() {
        if (m_Tls)
            SSL_free(m_Tls);
        close(m_Socket);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool IsConnected() const { return m_Connected; }

    void Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const auto sent = m_Tls ? SSL_write(m_Tls, bytes.data(), static_cast<int>(bytes.size()))
                                    : ::send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
    }

    /// The next answer; empty when the server closed first or said nothing for a few seconds.
    std::optional<Reply> Read() {
        boost::beast::http::response_parser<boost::beast::http::string_body> parser;
        parser.body_limit(64 * 1024 * 1024);
        // Tells a body that a HEAD request's answer doesn't have.
        if (m_AfterHead)
            parser.skip(true);
        for (;;) {
            if (!m_Pending.empty()) {
                boost::beast::error_code error;
                const auto used = parser.put(boost::asio::buffer(m_Pending), error);
                m_Pending.erase(0, used);
                if (error && error != boost::beast::http::error::need_more)
                    return std::nullopt;
                if (parser.is_done()) {
                    const auto& message = parser.get();
                    if (message.result_int() == 100)
                        return Read();
                    return Reply{static_cast<int>(message.result_int()), message.base(), message.body(),
                                 message.keep_alive()};
                }
                if (!error && used > 0)
                    continue;
            }
            if (!Receive())
                return std::nullopt;
        }
    }

    std::optional<Reply> Call(std::string_view request) {
        m_AfterHead = request.starts_with("HEAD ");
        Send(request);
        return Read();
    }

    /// Whether the server closes the connection, rather than send anything or wait past a few seconds.
    bool IsClosedByServer() {
        char byte = 0;
        const auto got = m_Tls ? SSL_read(m_Tls, &byte, 1) : recv(m_Socket, &byte, 1, 0);
        return got == 0 || (got < 0 && errno == ECONNRESET) || (m_Tls && got < 0 && errno != EAGAIN);
    }

private:
    bool Receive() {
        char chunk[16 * 1024];
        const auto got = m_Tls ? SSL_read(m_Tls, chunk, sizeof chunk) : recv(m_Socket, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        m_Pending.append(chunk, static_cast<std::size_t>(got));
        return true;
    }

    int m_Socket = -1;
    SSL* m_Tls = nullptr;
    bool m_Connected = false;
    bool m_AfterHead = false;
    std::string m_Pending;
};

/// "POST /v1/OPERATION" with the body and any other header lines, each ending in \r\n.
inline std::string PostRequest(std::string_view operation, std::string_view body, std::string_view headers = "") {
    return "POST /v1/" + std::string(operation) + " HTTP/1.1\r\nHost: shop\r\nContent-Type: application/json\r\n" +
           std::string(headers) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

inline std::string GetRequest(std::string_view target, std::string_view headers = "", std::string_view method = "GET") {
    return std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: shop\r\n" + std::string(headers) +
           "\r\n";
}

} // namespace ff::server
