#include "server/net/HttpSession.h"

#include "platform/Log.h"
#include "platform/backend/BackendRecords.h"
#include "server/contract/Codec.h"
#include "server/net/HttpText.h"

#include <array>
#include <exception>
#include <type_traits>

#include <unistd.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/execution/outstanding_work.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_generator.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/write.hpp>

namespace ff::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr auto kAsTuple = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kHealthPath = "/health";
// What a waiting connection reads its next request into, so that thousands of them hold little.
constexpr std::size_t kFirstReadBytes = 512;
// A request that fills the first read is a longer one, as most of the game's calls are: the rest is read into this
// much room at once, rather than in reads of 512 bytes into a buffer that is copied each time it doubles.
constexpr std::size_t kLongReadBytes = 16 * 1024;
// A file of the site up to this size is read whole and sent from memory; a larger one a piece at a time.
constexpr std::uintmax_t kReadWholeBytes = 64 * 1024;
// After a refusal, the rest of what the client sends is read and dropped for a while before the connection closes, or
// the closing would reset it and lose the answer on the way.
constexpr auto kLingerTime = std::chrono::milliseconds{500};
constexpr std::size_t kLingerBytes = 256 * 1024;
constexpr auto kTlsShutdownTime = std::chrono::milliseconds{500};

using Clock = std::chrono::steady_clock;

bool IsOperationName(std::string_view name) {
    if (name.empty() || name.size() > 64)
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

bool IsPeerGone(const beast::error_code& error) {
    return error == http::error::end_of_stream || error == http::error::partial_message || error == asio::error::eof ||
           error == asio::error::operation_aborted || error == beast::error::timeout ||
           error == asio::error::connection_reset || error == asio::error::broken_pipe ||
           error == asio::ssl::error::stream_truncated;
}

/// What a call that the server itself failed is answered.
contract::WireAnswer ServerFailed() {
    constexpr int kStatus = BackendError::kStatusFault;
    return {kStatus, contract::WriteError({EBackendError::ServerFault, kStatus, "The server failed"}), std::nullopt};
}

/// Runs `work` on a worker and goes on with what it returned, or with what it threw, on the routine's own thread. The
/// answer goes straight back to that thread: a routine spawned on the workers that never waits would be queued on them
/// once more when it ends, behind every call waiting for a worker, and a busy server's calls would wait twice.
template <class Work>
asio::awaitable<std::invoke_result_t<Work&>> OnWorker(asio::thread_pool& workers, Work work) {
    using Result = std::invoke_result_t<Work&>;
    return asio::async_initiate<const asio::use_awaitable_t<>, void(std::exception_ptr, Result)>(
        [&workers](auto completion, Work job) {
            auto back =
                asio::prefer(asio::get_associated_executor(completion), asio::execution::outstanding_work.tracked);
            asio::post(workers, [job = std::move(job), completion = std::move(completion),
                                 back = std::move(back)]() mutable {
                std::exception_ptr failure;
                Result result{};
                try {
                    result = job();
                } catch (...) {
                    failure = std::current_exception();
                }
                asio::post(back, [completion = std::move(completion), failure, result = std::move(result)]() mutable {
                    std::move(completion)(failure, std::move(result));
                });
            });
        },
        asio::use_awaitable, std::move(work));
}

template <class Body>
http::response<Body> Answer(const http::request_header<>& request, http::status status, bool keepAlive) {
    http::response<Body> answer{status, request.version()};
    answer.keep_alive(keepAlive);
    return answer;
}

/// The head of an answer with its length, and no body: what HEAD is sent.
template <class Body>
http::response<http::empty_body> HeadOnly(http::response<Body> answer, std::uint64_t length) {
    http::response<http::empty_body> head{std::move(answer.base())};
    head.content_length(length);
    return head;
}

} // namespace

std::string AddressText(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

std::string RateKey(const asio::ip::address& address) {
    if (!address.is_v6() || address.to_v6().is_v4_mapped())
        return AddressText(address);
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

template <class Stream>
HttpSession<Stream>::HttpSession(Stream stream, ServerShared& server, const asio::ip::tcp::endpoint& peer)
    : m_Stream(std::move(stream)), m_Server(server), m_PeerAddress(AddressText(peer.address())),
      m_PeerRateKey(RateKey(peer.address())), m_FromProxy(server.proxies.Contains(peer.address())),
      m_Address(m_PeerAddress), m_RateKey(m_PeerRateKey) {}

template <class Stream>
HttpSession<Stream>::~HttpSession() {
    m_Server.connections.Remove(this);
}

template <class Stream>
asio::awaitable<void> HttpSession<Stream>::Run(std::shared_ptr<HttpSession> session) {
    co_await session->Serve();
}

template <class Stream>
asio::any_io_executor HttpSession<Stream>::Executor() {
    return m_Stream.get_executor();
}

template <class Stream>
void HttpSession<Stream>::CloseIfIdle() {
    if (m_Idle)
        Lowest().cancel();
}

template <class Stream>
void HttpSession<Stream>::CloseIfIdleSince(Clock::time_point before) {
    if (m_Idle && m_IdleSince < before)
        Lowest().cancel();
}

template <class Stream>
void HttpSession<Stream>::Close() {
    Lowest().cancel();
    Lowest().close();
}

template <class Stream>
beast::tcp_stream& HttpSession<Stream>::Lowest() {
    return beast::get_lowest_layer(m_Stream);
}

template <class Stream>
asio::awaitable<void> HttpSession<Stream>::Serve() {
    const auto& limits = m_Server.options.limits;
    if constexpr (kTls) {
        Lowest().expires_after(limits.requestTimeout);
        const auto [error] = co_await m_Stream.async_handshake(asio::ssl::stream_base::server, kAsTuple);
        if (error) {
            Lowest().close();
            co_return;
        }
    }
    for (;;) {
        if (m_Server.stopping)
            break;
        if (m_Buffer.size() == 0) {
            // The buffer of a connection that waits holds only the first read.
            m_Buffer.shrink_to_fit();
            m_Idle = true;
            // The server closes it sooner when it fills (PruneIdle), by how long it has waited then.
            m_IdleSince = Clock::now();
            Lowest().expires_after(limits.idleTimeout);
            const auto [error, bytes] = co_await m_Stream.async_read_some(m_Buffer.prepare(kFirstReadBytes), kAsTuple);
            m_Idle = false;
            if (error) {
                m_PeerGone = error != asio::error::operation_aborted;
                break;
            }
            m_Buffer.commit(bytes);
            if (bytes == kFirstReadBytes)
                m_Buffer.reserve(kLongReadBytes);
        }
        // From its first byte, the whole request must come within the request timeout.
        Lowest().expires_after(limits.requestTimeout);
        if (!co_await ServeOne())
            break;
    }
    co_await Shutdown();
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::ServeOne() {
    const auto& limits = m_Server.options.limits;
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(std::min<std::size_t>(limits.maxHeaderBytes, UINT32_MAX)));
    parser.body_limit(limits.maxBodyBytes);
    m_Request = "-";
    m_Address = m_PeerAddress;
    m_RateKey = m_PeerRateKey;
    if (const auto [error, bytes] = co_await http::async_read_header(m_Stream, m_Buffer, parser, kAsTuple); error)
        co_return co_await RefuseRead(error);
    FindClient(parser);

    const auto& request = parser.get();
    const std::string_view target = request.target();
    const std::string_view path = target.substr(0, target.find('?'));
    m_Request = std::string(request.method_string()) + " " + std::string(path);
    m_ApiPath = path.starts_with(contract::kPathPrefix);
    if (m_ApiPath)
        co_return co_await ServeApi(&parser, path.substr(contract::kPathPrefix.size()));
    if (path == kHealthPath)
        co_return co_await ServeHealth(&parser);
    if (m_Server.site)
        co_return co_await ServeSite(&parser);
    co_return co_await Refuse(&parser, 404, "No such path");
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::ServeApi(Parser* parser, std::string_view operation) {
    if (!m_Server.handler.IsBackend())
        co_return co_await Refuse(parser, 404, "This server keeps no shops");
    if (parser->get().method() != http::verb::post)
        co_return co_await Refuse(parser, 405, "Calls are POST");
    if (!IsOperationName(operation))
        co_return co_await Refuse(parser, 404, "No such operation");
    std::string ticket = BearerTicket(parser->get()[http::field::authorization]);
    const auto now = Clock::now();
    if (const auto wait = m_Server.byAddress.Take(m_RateKey, now))
        co_return co_await Refuse(parser, 429, "Too many calls from this address", wait);
    if (!ticket.empty())
        if (const auto wait = m_Server.byTicket.Take(m_Server.ticketOwners.RateKey(ticket), now))
            co_return co_await Refuse(parser, 429, "Too many calls for this player", wait);
    const std::string counted = ticket;

    if (!parser->is_done()) {
        if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
            http::response<http::empty_body> goOn{http::status::continue_, parser->get().version()};
            if (const auto [error, bytes] = co_await http::async_write(m_Stream, goOn, kAsTuple); error)
                co_return false;
        }
        if (const auto [error, bytes] = co_await http::async_read(m_Stream, m_Buffer, *parser, kAsTuple); error)
            co_return co_await RefuseRead(error);
    }

    auto& request = parser->get();
    contract::WireCall call{std::string(operation), std::move(ticket), std::move(request.body()),
                            std::string(request[contract::kClientHeader]), m_Address};
    contract::WireAnswer answer;
    try {
        // The call stays in this routine's frame while a worker serves it.
        answer =
            co_await OnWorker(m_Server.workers, [handler = &m_Server.handler, &call] { return handler->Serve(call); });
    } catch (const std::exception& failure) {
        Log::Error("{} failed: {}", m_Request, failure.what());
        answer = ServerFailed();
    }
    if (!answer.playerId.empty()) {
        if (!counted.empty())
            m_Server.ticketOwners.Remember(counted, answer.playerId);
        if (!answer.issuedTicket.empty())
            m_Server.ticketOwners.Remember(answer.issuedTicket, answer.playerId);
    }
    if (answer.status < 200 || answer.status > 599) {
        Log::Error("{} was answered with status {}", m_Request, answer.status);
        answer = ServerFailed();
    }
    auto response = Answer<http::string_body>(request, static_cast<http::status>(answer.status), KeepsAlive(*parser));
    response.set(http::field::content_type, "application/json");
    response.set(http::field::cache_control, "no-store");
    if (answer.retryAfterSeconds)
        response.set(http::field::retry_after, std::to_string(*answer.retryAfterSeconds));
    response.body() = std::move(answer.body);
    response.prepare_payload();
    co_return co_await Send(std::move(response), answer.status);
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::ServeHealth(Parser* parser) {
    const auto method = parser->get().method();
    if (method != http::verb::get && method != http::verb::head)
        co_return co_await Refuse(parser, 405, "Health is GET");
    if (!m_Server.handler.IsBackend()) {
        auto none = Answer<http::empty_body>(parser->get(), http::status::no_content, KeepsAlive(*parser));
        none.set(http::field::cache_control, "no-store");
        co_return co_await Send(std::move(none), 204);
    }
    bool healthy = false;
    if (!m_Server.stopping) {
        // Answered at once from what the handler knows, so that a balancer's checks never queue behind calls.
        try {
            healthy = m_Server.handler.IsHealthy();
        } catch (const std::exception& failure) {
            Log::Error("The health check failed: {}", failure.what());
        }
    }
    const auto status = healthy ? http::status::ok : http::status::service_unavailable;
    auto response = Answer<http::string_body>(parser->get(), status, KeepsAlive(*parser));
    response.set(http::field::content_type, "application/json");
    response.set(http::field::cache_control, "no-store");
    response.body() = healthy ? R"({"healthy":true})" : R"({"healthy":false})";
    response.prepare_payload();
    if (method == http::verb::head) {
        const std::size_t length = response.body().size();
        co_return co_await Send(HeadOnly(std::move(response), length), static_cast<int>(status));
    }
    co_return co_await Send(std::move(response), static_cast<int>(status));
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::ServeSite(Parser* parser) {
    const auto& request = parser->get();
    const bool head = request.method() == http::verb::head;
    if (request.method() != http::verb::get && !head)
        co_return co_await Refuse(parser, 405, "The site's files are GET");
    const bool takesBrotli = AcceptsCoding(request[http::field::accept_encoding], "br");
    SiteLookup found = m_Server.site->Find(request.target(), takesBrotli);
    if (found.status != 200)
        co_return co_await Refuse(parser, found.status,
                                  found.status == 404 ? "No such file" : "Not a path of the site");
    SiteFile& file = found.file;

    // The browser checks each time (no-cache) and keeps what hasn't changed; each encoding is cached apart.
    auto header = Answer<http::empty_body>(request, http::status::ok, KeepsAlive(*parser));
    header.set(http::field::content_type, file.contentType);
    header.set(http::field::last_modified, FormatHttpDate(file.modified));
    header.set(http::field::cache_control, "no-cache");
    if (file.compressible)
        header.set(http::field::vary, "Accept-Encoding");

    const auto since = ParseHttpDate(request[http::field::if_modified_since]);
    if (since && *since >= file.modified && request.find(http::field::if_none_match) == request.end()) {
        header.result(http::status::not_modified);
        co_return co_await Send(std::move(header), 304);
    }

    OpenedFile* sent = &file.opened;
    std::uintmax_t length = file.size;
    if (file.brotli && takesBrotli) {
        // Compressed by the build, once: sent as it lies.
        header.set(http::field::content_encoding, "br");
        sent = &file.brotliOpened;
        length = file.brotliSize;
    } else if (file.compressible && AcceptsGzip(request[http::field::accept_encoding])) {
        // Only the first request for a version of the file waits for a worker to compress it.
        auto compressed = m_Server.site->CompressedIfReady(file);
        if (!compressed)
            compressed =
                co_await OnWorker(m_Server.workers, [site = &*m_Server.site, &file] { return site->Compressed(file); });
        if (compressed) {
            header.set(http::field::content_encoding, "gzip");
            if (head)
                co_return co_await Send(HeadOnly(std::move(header), compressed->size()), 200);
            http::response<http::span_body<const char>> response{std::move(header.base())};
            response.body() = {compressed->data(), compressed->size()};
            response.prepare_payload();
            // The cache may replace the bytes meanwhile; `compressed` holds them until they are sent.
            co_return co_await Send(std::move(response), 200);
        }
        Log::Warning("{} can't be compressed, so it is sent whole", file.path.string());
    }
    if (head)
        co_return co_await Send(HeadOnly(std::move(header), length), 200);
    if (length <= kReadWholeBytes) {
        // Read in one call, and sent with the header in one write.
        std::string bytes(length, '\0');
        std::size_t read = 0;
        while (read < bytes.size()) {
            const ssize_t got = pread(sent->Get(), bytes.data() + read, bytes.size() - read, static_cast<off_t>(read));
            if (got <= 0)
                break;
            read += static_cast<std::size_t>(got);
        }
        if (read < bytes.size())
            co_return co_await Refuse(parser, 404, "No such file");
        http::response<http::string_body> response{std::move(header.base())};
        response.body() = std::move(bytes);
        response.prepare_payload();
        co_return co_await Send(std::move(response), 200);
    }
    http::response<http::file_body> response{std::move(header.base())};
    beast::error_code error;
    beast::file opened;
    opened.native_handle(sent->Release());
    response.body().reset(std::move(opened), error);
    if (error)
        co_return co_await Refuse(parser, 404, "No such file");
    response.prepare_payload();
    co_return co_await Send(std::move(response), 200);
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::RefuseRead(beast::error_code error) {
    if (IsPeerGone(error)) {
        m_PeerGone = error != asio::error::operation_aborted && error != beast::error::timeout;
        co_return false;
    }
    // A fresh parser answers without keeping the connection, whose input is now out of step.
    Parser none;
    if (error == http::error::header_limit)
        co_return co_await Refuse(&none, 431, "The headers are too long");
    if (error == http::error::body_limit)
        co_return co_await Refuse(&none, 413, "The body is too long");
    co_return co_await Refuse(&none, 400, "Not a request: " + error.message());
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::Refuse(Parser* parser, int status, std::string_view message,
                                                  std::optional<int> retryAfter) {
    // The rest of a body that may come is read, so that the connection serves on; a client that waits to be told
    // to go on is told no, and the connection closes.
    if (parser->is_header_done() && !parser->is_done() &&
        !beast::iequals(parser->get()[http::field::expect], "100-continue"))
        if (const auto [error, bytes] = co_await http::async_read(m_Stream, m_Buffer, *parser, kAsTuple); error)
            co_return co_await RefuseRead(error);
    const bool keepAlive = KeepsAlive(*parser);
    m_InputLeft = !keepAlive;
    auto response = Answer<http::string_body>(parser->get(), static_cast<http::status>(status), keepAlive);
    response.set(http::field::content_type, "application/json");
    response.set(http::field::cache_control, "no-store");
    if (status == 405)
        response.set(http::field::allow, m_ApiPath ? "POST" : "GET, HEAD");
    if (retryAfter)
        response.set(http::field::retry_after, std::to_string(*retryAfter));
    response.body() = contract::WriteError({EBackendError::InvalidRequest, status, std::string(message)});
    response.prepare_payload();
    co_return co_await Send(std::move(response), status);
}

template <class Stream>
asio::awaitable<bool> HttpSession<Stream>::Send(http::message_generator answer, int status) {
    const bool keepAlive = answer.keep_alive();
    Lowest().expires_after(m_Server.options.limits.requestTimeout);
    const auto [error, bytes] = co_await beast::async_write(m_Stream, std::move(answer), kAsTuple);
    Log::Info("{} {} {} {}", m_Address, m_Request, status, bytes);
    if (error) {
        m_PeerGone = true;
        co_return false;
    }
    co_return keepAlive;
}

template <class Stream>
asio::awaitable<void> HttpSession<Stream>::Shutdown() {
    if (m_PeerGone || !Lowest().socket().is_open()) {
        Lowest().close();
        co_return;
    }
    if constexpr (kTls) {
        Lowest().expires_after(kTlsShutdownTime);
        co_await m_Stream.async_shutdown(kAsTuple);
    } else {
        beast::error_code ignored;
        Lowest().socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        if (m_InputLeft) {
            Lowest().expires_after(kLingerTime);
            std::array<char, 4096> dropped{};
            for (std::size_t read = 0; read < kLingerBytes;) {
                const auto [error, bytes] = co_await m_Stream.async_read_some(asio::buffer(dropped), kAsTuple);
                if (error)
                    break;
                read += bytes;
            }
        }
    }
    Lowest().close();
}

template <class Stream>
void HttpSession<Stream>::FindClient(const Parser& parser) {
    if (!m_FromProxy)
        return;
    const auto lines = [&](std::string_view name) {
        std::vector<std::string_view> values;
        for (auto [line, end] = parser.get().equal_range(name); line != end; ++line)
            values.push_back(line->value());
        return values;
    };
    // A proxy whose hop isn't an address leaves the call its own.
    if (const auto client = ForwardedClient(lines("X-Forwarded-For"), lines("Forwarded"))) {
        m_Address = AddressText(*client);
        m_RateKey = RateKey(*client);
    }
}

template <class Stream>
bool HttpSession<Stream>::KeepsAlive(const Parser& parser) const {
    return parser.is_header_done() && parser.is_done() && parser.get().keep_alive() && !m_Server.stopping;
}

template class HttpSession<PlainStream>;
template class HttpSession<TlsStream>;

} // namespace ff::server
