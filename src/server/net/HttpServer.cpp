#include "server/net/HttpServer.h"

#include "platform/Log.h"
#include "server/net/HttpSession.h"
#include "server/net/ServerShared.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <openssl/ssl.h>

namespace ff::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kAsTuple = asio::as_tuple(asio::use_awaitable);
constexpr int kListenBacklog = 4096;
// Files the process needs besides its connections: the store, the site's files, the log.
constexpr rlim_t kSpareFiles = 256;
// A failing accept (out of files, mostly) is tried again after this, so that it doesn't spin.
constexpr auto kAcceptRetry = std::chrono::milliseconds{100};
constexpr auto kStopPoll = std::chrono::milliseconds{10};
// After the grace, connections still open are dropped, and this long is left for them to go.
constexpr auto kDropTime = std::chrono::milliseconds{500};
// How often a busy server looks for connections that have waited longer than its load now allows.
constexpr auto kPruneInterval = std::chrono::seconds{1};
// Refused connections are told in the log at most this often, so that a flood of them doesn't flood it too.
constexpr auto kRefusalLogInterval = std::chrono::seconds{60};
// What the threads' heaps keep of closed connections is given back to the system once this many have closed since the
// most were open, and no more than a quarter of those most are still open.
constexpr std::size_t kClosedBeforeTrim = 256;

/// The limit on open files as far as it goes towards `wanted`: the hard limit, or past it where the process may.
rlim_t RaiseOpenFileLimit(rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur >= wanted)
        return limit.rlim_cur;
    const rlimit raised{wanted, std::max(wanted, limit.rlim_max)};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
        return wanted;
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

/// Opens the acceptor and listens; an IPv6 one takes IPv4 too.
boost::system::error_code Listen(tcp::acceptor& acceptor, const tcp::endpoint& endpoint) {
    boost::system::error_code error;
    if (acceptor.is_open() && acceptor.close(error))
        return error;
    if (acceptor.open(endpoint.protocol(), error))
        return error;
    if (endpoint.address().is_v6() && acceptor.set_option(asio::ip::v6_only(false), error))
        return error;
    if (acceptor.set_option(tcp::acceptor::reuse_address(true), error) || acceptor.bind(endpoint, error) ||
        acceptor.listen(kListenBacklog, error))
        return error;
    return {};
}

void LogFailure(const std::exception_ptr& failure) {
    if (!failure)
        return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Log::Error("A connection failed: {}", exception.what());
    }
}

} // namespace

class HttpServer::Impl {
public:
    Impl(ServerOptions options, ApiHandler& handler)
        : m_Shared(std::move(options), handler), m_Ios(MakeContexts(m_Shared.options.ioThreads)),
          m_Control(m_Ios.front()->get_executor()), m_StopReader(m_Control) {
        for (const auto& io : m_Ios)
            m_Busy.emplace_back(io->get_executor());
    }
    ~Impl() {
        if (m_StopPipe[1] >= 0)
            close(m_StopPipe[1]);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Open();
    std::uint16_t Port() const { return m_Port; }
    void Run();
    void Stop();

private:
    using IoExecutor = asio::io_context::executor_type;

    /// The acceptor's first, run by the thread that calls Run, then one for each I/O thread, which alone runs it: a
    /// connection lives on one, and needs no lock of its own.
    static std::vector<std::unique_ptr<asio::io_context>> MakeContexts(int asked) {
        std::vector<std::unique_ptr<asio::io_context>> contexts(1 + (asked > 0 ? asked : AllowedCores()));
        for (auto& context : contexts)
            context = std::make_unique<asio::io_context>(1);
        return contexts;
    }
    asio::io_context& NextIo() { return *m_Ios[1 + m_NextIo++ % (m_Ios.size() - 1)]; }
    void StopIo() {
        for (const auto& io : m_Ios)
            io->stop();
    }
    /// Gives back to the system what the heaps hold of connections that have closed since the most were open.
    void TrimAfterBurst();

    asio::awaitable<void> Accept();
    asio::awaitable<void> WatchStop();
    /// While more than the busy share is open, closes the connections that have waited longer than the load allows.
    asio::awaitable<void> PruneIdle();
    /// Until every connection has closed, or the time is up.
    asio::awaitable<void> AwaitConnectionsClosed(std::chrono::milliseconds time);
    /// Admits the connection in the order they come, or closes it, on the acceptor's thread.
    void Start(tcp::socket socket);
    /// On the connection's own thread, into the place that Start held for it.
    template <class Session>
    void Open(const std::shared_ptr<Session>& session, const std::string& address);
    void LogRefusal(const tcp::endpoint& peer, EAdmission admitted);

    ServerShared m_Shared;
    std::optional<asio::ssl::context> m_Tls;
    std::vector<std::unique_ptr<asio::io_context>> m_Ios;
    /// Keep the threads running while they have no connection, until the server has stopped.
    std::vector<asio::executor_work_guard<IoExecutor>> m_Busy;
    IoExecutor m_Control; ///< The acceptor's and Stop's, on a thread of its own.
    tcp::acceptor m_Acceptor{m_Control};
    asio::steady_timer m_Prune{m_Control};
    // The acceptor's thread alone touches these.
    std::size_t m_NextIo = 0;
    std::size_t m_MostOpen = 0;  ///< Since the heaps were last trimmed.
    std::uint64_t m_Refused = 0; ///< Since the last line about them.
    std::chrono::steady_clock::time_point m_RefusalLogged;
    std::uint16_t m_Port = 0;
    std::array<int, 2> m_StopPipe{-1, -1};
    asio::posix::stream_descriptor m_StopReader;
    std::atomic<bool> m_StopAsked = false;
    static_assert(std::atomic<bool>::is_always_lock_free, "Stop is called from signal handlers");
};

void HttpServer::Impl::Open() {
    const auto& options = m_Shared.options;
    const auto& limits = options.limits;
    const rlim_t files = RaiseOpenFileLimit(limits.maxConnections + kSpareFiles);
    if (files < limits.maxConnections + kSpareFiles)
        Log::Warning("Only {} files may be open, so fewer than the {} connections allowed will be: raise the hard "
                     "limit (ulimit -Hn)",
                     files, limits.maxConnections);

    if (options.certificateFile.empty() != options.keyFile.empty())
        throw ServerError("TLS needs both a certificate and a key");
    if (!options.certificateFile.empty()) {
        m_Tls.emplace(asio::ssl::context::tls_server);
        m_Tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                           asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                           asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
        boost::system::error_code error;
        if (m_Tls->use_certificate_chain_file(options.certificateFile.string(), error))
            throw ServerError("Can't read the certificate " + options.certificateFile.string() + ": " +
                              error.message());
        if (m_Tls->use_private_key_file(options.keyFile.string(), asio::ssl::context::pem, error) ||
            SSL_CTX_check_private_key(m_Tls->native_handle()) != 1)
            throw ServerError("Can't use the key " + options.keyFile.string() + " with the certificate");
        // An idle connection gives its buffers back, some 30 KiB.
        SSL_CTX_set_mode(m_Tls->native_handle(), SSL_MODE_RELEASE_BUFFERS);
    }

    boost::system::error_code error;
    const auto address = asio::ip::make_address(options.address, error);
    if (error)
        throw ServerError("Not an address to listen at: " + options.address);
    tcp::endpoint endpoint{address, options.port};
    error = Listen(m_Acceptor, endpoint);
    if (error == asio::error::address_family_not_supported && address.is_v6() && address.is_unspecified()) {
        // A machine without IPv6 still has IPv4.
        error = Listen(m_Acceptor, tcp::endpoint{asio::ip::address_v4::any(), options.port});
    }
    if (error)
        throw ServerError(fmt::format("Can't listen at [{}]:{}: {}", options.address, options.port, error.message()));
    m_Port = m_Acceptor.local_endpoint().port();

    if (pipe2(m_StopPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw ServerError("Can't make the pipe that stops the server");
    m_StopReader.assign(m_StopPipe[0]);
}

void HttpServer::Impl::Run() {
    Log::Info("Serving {} at port {}", m_Tls ? "https" : "http", Port());
    asio::co_spawn(m_Control, WatchStop(), LogFailure);
    asio::co_spawn(m_Control, Accept(), LogFailure);
    asio::co_spawn(m_Control, PruneIdle(), LogFailure);
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < m_Ios.size(); ++i)
        threads.emplace_back([this, i] { m_Ios[i]->run(); });
    m_Ios.front()->run();
    for (auto& thread : threads)
        thread.join();
    // A handler still at work when the connections were dropped is waited for: it may be in a transaction.
    m_Shared.workers.join();
    Log::Info("Stopped");
}

void HttpServer::Impl::Stop() {
    if (m_StopAsked.exchange(true))
        return;
    m_Shared.stopping = true;
    const char wake = 1;
    // Only write() may be called from a signal handler; a full pipe has woken the server already.
    [[maybe_unused]] const auto written = write(m_StopPipe[1], &wake, 1);
}

asio::awaitable<void> HttpServer::Impl::Accept() {
    const auto& limits = m_Shared.options.limits;
    asio::steady_timer pause{m_Control};
    for (;;) {
        auto [error, socket] = co_await m_Acceptor.async_accept(NextIo(), kAsTuple);
        if (m_Shared.stopping || error == asio::error::operation_aborted)
            break;
        if (error) {
            Log::Warning("Can't accept a connection: {}", error.message());
            pause.expires_after(kAcceptRetry);
            co_await pause.async_wait(kAsTuple);
            continue;
        }
        if (m_Shared.connections.Count() >= limits.maxConnections)
            continue;
        Start(std::move(socket));
    }
}

void HttpServer::Impl::Start(tcp::socket socket) {
    boost::system::error_code error;
    const auto peer = socket.remote_endpoint(error);
    if (error)
        return;
    // Answers go out whole at once; waiting for more to send only delays them.
    if (socket.set_option(tcp::no_delay(true), error))
        return;
    const auto& limits = m_Shared.options.limits;
    // A proxy's connections carry many players, and only the global cap holds them.
    std::string address = m_Shared.proxies.Contains(peer.address()) ? std::string() : RateKey(peer.address());
    const EAdmission admitted =
        m_Shared.connections.Reserve(address, limits.maxConnections, limits.connectionsPerAddress);
    if (admitted != EAdmission::Admitted) {
        // Closed with nothing said, as the socket goes: an answer would cost what the cap is there to save.
        LogRefusal(peer, admitted);
        return;
    }
    // Made on the thread that serves it, whose heap then holds all that the connection takes, so that it is given
    // back whole once a burst of connections has gone.
    const auto executor = socket.get_executor();
    asio::post(executor, [this, socket = std::move(socket), peer, address = std::move(address)]() mutable {
        if (m_Tls)
            Open(std::make_shared<HttpSession<TlsStream>>(
                     TlsStream(boost::beast::tcp_stream(std::move(socket)), *m_Tls), m_Shared, peer),
                 address);
        else
            Open(std::make_shared<HttpSession<PlainStream>>(PlainStream(std::move(socket)), m_Shared, peer), address);
    });
}

template <class Session>
void HttpServer::Impl::Open(const std::shared_ptr<Session>& session, const std::string& address) {
    m_Shared.connections.Open(session, address);
    asio::co_spawn(session->Executor(), Session::Run(session), LogFailure);
}

void HttpServer::Impl::LogRefusal(const tcp::endpoint& peer, EAdmission admitted) {
    ++m_Refused;
    if (const auto now = std::chrono::steady_clock::now();
        m_RefusalLogged == std::chrono::steady_clock::time_point() || now - m_RefusalLogged >= kRefusalLogInterval) {
        Log::Warning("Refused {} connections since the last such line, the last from {} ({})", m_Refused,
                     AddressText(peer.address()),
                     admitted == EAdmission::AddressFull ? "too many from that address" : "the server is full");
        m_Refused = 0;
        m_RefusalLogged = now;
    }
}

asio::awaitable<void> HttpServer::Impl::WatchStop() {
    char wake = 0;
    co_await m_StopReader.async_read_some(asio::buffer(&wake, 1), kAsTuple);
    Log::Info("Stopping, with {} connections open", m_Shared.connections.Count());
    boost::system::error_code error;
    if (m_Acceptor.close(error))
        Log::Warning("Can't stop listening: {}", error.message());
    m_Prune.cancel();
    m_Shared.connections.Post([](Connection& connection) { connection.CloseIfIdle(); });

    co_await AwaitConnectionsClosed(m_Shared.options.limits.stopGrace);
    if (const std::size_t left = m_Shared.connections.Count(); left > 0) {
        Log::Warning("Dropping {} connections still busy after {} ms", left, m_Shared.options.limits.stopGrace.count());
        m_Shared.connections.Post([](Connection& connection) { connection.Close(); });
        co_await AwaitConnectionsClosed(kDropTime);
        if (m_Shared.connections.Count() > 0)
            StopIo();
    }
    if (m_StopReader.close(error))
        Log::Warning("Can't close the pipe that stops the server: {}", error.message());
    m_Busy.clear();
}

asio::awaitable<void> HttpServer::Impl::PruneIdle() {
    const auto& limits = m_Shared.options.limits;
    while (!m_Shared.stopping) {
        m_Prune.expires_after(kPruneInterval);
        if (const auto [error] = co_await m_Prune.async_wait(kAsTuple); error || m_Shared.stopping)
            break;
        TrimAfterBurst();
        const std::size_t open = m_Shared.connections.Count();
        if (static_cast<double>(open) <= limits.busyShare * static_cast<double>(limits.maxConnections))
            continue;
        const auto before = std::chrono::steady_clock::now() - IdleTimeoutAt(limits, open);
        m_Shared.connections.Post([before](Connection& connection) { connection.CloseIfIdleSince(before); });
    }
}

void HttpServer::Impl::TrimAfterBurst() {
    const std::size_t open = m_Shared.connections.Count();
    m_MostOpen = std::max(m_MostOpen, open);
    const std::size_t closed = m_MostOpen - open;
    if (closed < kClosedBeforeTrim || open > closed / 3)
        return;
    malloc_trim(0);
    m_MostOpen = open;
}

asio::awaitable<void> HttpServer::Impl::AwaitConnectionsClosed(std::chrono::milliseconds time) {
    asio::steady_timer poll{m_Control};
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (m_Shared.connections.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
        poll.expires_after(kStopPoll);
        co_await poll.async_wait(kAsTuple);
    }
}

HttpServer::HttpServer(ServerOptions options, ApiHandler& handler)
    : m_Impl(std::make_unique<Impl>(std::move(options), handler)) {
    m_Impl->Open();
}

HttpServer::~HttpServer() = default;

std::uint16_t HttpServer::Port() const {
    return m_Impl->Port();
}

void HttpServer::Run() {
    m_Impl->Run();
}

void HttpServer::Stop() {
    m_Impl->Stop();
}

} // namespace ff::server
