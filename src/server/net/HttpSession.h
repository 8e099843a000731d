// One client's connection, plain or TLS: reads its requests one after another, refuses what breaks a limit, and
// answers the rest from the handler, the health check or the site. Only the server includes this.
#pragma once

#include "server/net/Connections.h"
#include "server/net/ServerShared.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message_generator.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

namespace ff::server {

using PlainStream = boost::beast::tcp_stream;
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

template <class Stream>
class HttpSession final : public Connection {
public:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    HttpSession(Stream stream, ServerShared& server, const boost::asio::ip::tcp::endpoint& peer);
    ~HttpSession() override;
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    /// Serves the connection until it closes. The session lives as long as this does.
    static boost::asio::awaitable<void> Run(std::shared_ptr<HttpSession> session);

    boost::asio::any_io_executor Executor() override;
    void CloseIfIdle() override;
    void CloseIfIdleSince(Clock::time_point before) override;
    void Close() override;

private:
    static constexpr bool kTls = std::is_same_v<Stream, TlsStream>;

    boost::beast::tcp_stream& Lowest();
    boost::asio::awaitable<void> Serve();
    /// Reads and answers one request whose first bytes are in the buffer. False when the connection is to close.
    boost::asio::awaitable<bool> ServeOne();
    boost::asio::awaitable<bool> ServeApi(Parser* parser, std::string_view operation);
    boost::asio::awaitable<bool> ServeHealth(Parser* parser);
    boost::asio::awaitable<bool> ServeSite(Parser* parser);
    /// Answers a read that failed: too much, or not HTTP. Closes in silence a peer that left or ran out of time.
    boost::asio::awaitable<bool> RefuseRead(boost::beast::error_code error);
    boost::asio::awaitable<bool> Refuse(Parser* parser, int status, std::string_view message,
                                        std::optional<int> retryAfter = std::nullopt);
    /// Sends an answer and logs its line. False when the connection is to close after it.
    boost::asio::awaitable<bool> Send(boost::beast::http::message_generator answer, int status);
    boost::asio::awaitable<void> Shutdown();

    bool KeepsAlive(const Parser& parser) const;
    /// Who sent this request: the peer, or the client that a trusted proxy names.
    void FindClient(const Parser& parser);

    Stream m_Stream;
    ServerShared& m_Server;
    boost::beast::flat_buffer m_Buffer;
    std::string m_PeerAddress;
    std::string m_PeerRateKey;
    bool m_FromProxy = false;
    std::string m_Address; ///< The request's client, which the log and the handler are told.
    std::string m_RateKey;
    std::string m_Request; ///< "METHOD PATH" of the request being served, for the log; never its headers.
    bool m_ApiPath = false;
    bool m_Idle = false;
    Clock::time_point m_IdleSince;
    bool m_PeerGone = false;
    bool m_InputLeft = false; ///< A refused request's body may still be coming.
};

extern template class HttpSession<PlainStream>;
extern template class HttpSession<TlsStream>;

/// "127.0.0.1" for an IPv4 peer on a dual-stack socket too.
std::string AddressText(const boost::asio::ip::address& address);
/// What a peer's requests are counted by: its IPv4 address, or the /64 of its IPv6 address.
std::string RateKey(const boost::asio::ip::address& address);

} // namespace ff::server
