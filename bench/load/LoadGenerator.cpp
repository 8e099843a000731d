#include "load/LoadGenerator.h"

#include "server/contract/Wire.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <thread>

namespace ff::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto kCallTimeout = std::chrono::seconds(10);
/// What one read of an answer may take at once.
constexpr std::size_t kAnswerRoom = 64 * 1024;
/// Connections opened at once, so that the server's queue of new connections never overflows.
constexpr std::size_t kConnectingAtOnce = 256;

void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

struct Shared {
    const LoadOptions& options;
    tcp::endpoint server;
    Clock::time_point countFrom;
    Clock::time_point stopAt;
    std::mutex failing;
    std::map<unsigned, Failures> failures;

    void Fail(unsigned status, const std::string& operation, const std::string& answer) {
        const std::scoped_lock lock(failing);
        Failures& those = failures[status];
        ++those.byOperation[operation];
        if (those.count++ == 0)
            those.first = answer.substr(0, 160);
    }
};

/// Sends one call and reads its answer into `answer`. Returns the status, 0 when the connection failed. Routines take
/// what outlives them by pointer.
asio::awaitable<unsigned> Send(beast::tcp_stream* stream, Call call, std::string ticket, std::string* answer) {
    http::request<http::string_body> request{http::verb::post, std::string(contract::kPathPrefix) + call.operation, 11};
    request.set(http::field::host, "localhost");
    request.set(http::field::content_type, "application/json");
    request.set(contract::kClientHeader, contract::ClientHeaderValue());
    if (!ticket.empty())
        request.set(http::field::authorization, "Bearer " + ticket);
    request.body() = std::move(call.body);
    request.prepare_payload();
    stream->expires_after(kCallTimeout);
    auto [writeError, written] = co_await http::async_write(*stream, request, asio::as_tuple(asio::use_awaitable));
    if (writeError)
        co_return 0;
    // Room for a whole answer, as a client's reads take what has come: a buffer that starts small reads a long answer,
    // such as a board's hundred places, piece by piece, each a turn on the players' few threads, and the bench would
    // time its own reads.
    beast::flat_buffer buffer;
    buffer.reserve(kAnswerRoom);
    http::response<http::string_body> response;
    auto [readError, read] = co_await http::async_read(*stream, buffer, response, asio::as_tuple(asio::use_awaitable));
    if (readError)
        co_return 0;
    *answer = std::move(response.body());
    co_return response.result_int();
}

/// One simulated player, on a connection of its own that it opens again whenever it was lost.
class Player {
public:
    Player(Shared& shared, int index, std::vector<double>& latencies, const asio::any_io_executor& executor)
        : m_Shared(shared), m_Index(index), m_Latencies(latencies), m_Stream(executor) {}

    asio::awaitable<void> Play() {
        for (int visit = 0; IsOn(); ++visit) {
            const std::optional<std::string> login = co_await Attempt(m_Shared.options.login(m_Index, visit), {});
            if (!login)
                continue;
            const Visit plan = m_Shared.options.play(m_Index, visit, *login);
            for (const Call& call : plan.calls)
                if (!IsOn() || !co_await Attempt(call, plan.ticket))
                    break; // A refusal ends the visit, as it would stop the game's own steps.
        }
        m_Stream.close();
    }

    asio::any_io_executor Executor() { return m_Stream.get_executor(); }

private:
    bool IsOn() const { return Clock::now() < m_Shared.stopAt; }

    /// The answer, or none when the call failed; counts and times it once the warm-up is over.
    asio::awaitable<std::optional<std::string>> Attempt(Call call, std::string ticket) {
        const Clock::time_point start = Clock::now();
        const bool counts = start >= m_Shared.countFrom;
        if (!m_IsConnected) {
            m_Stream.close();
            m_Stream.expires_after(kCallTimeout);
            auto [error] = co_await m_Stream.async_connect(m_Shared.server, asio::as_tuple(asio::use_awaitable));
            m_IsConnected = !error;
        }
        std::string answer;
        const std::string operation = call.operation;
        const unsigned status =
            m_IsConnected ? co_await Send(&m_Stream, std::move(call), std::move(ticket), &answer) : 0;
        m_IsConnected = status != 0;
        if (status != static_cast<unsigned>(http::status::ok)) {
            if (counts)
                m_Shared.Fail(status, operation, answer);
            co_return std::nullopt;
        }
        if (counts)
            m_Latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        co_return answer;
    }

    Shared& m_Shared;
    int m_Index;
    std::vector<double>& m_Latencies;
    beast::tcp_stream m_Stream;
    bool m_IsConnected = false;
};

double Percentile(std::vector<double>& values, double share) {
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

} // namespace

LoadFigures RunPlayers(const LoadOptions& options) {
    RaiseFileLimit();
    asio::io_context context(options.ioThreads);
    Shared shared{options, tcp::endpoint(asio::ip::make_address(options.host), options.port)};
    const Clock::time_point start = Clock::now();
    shared.countFrom = start + options.warmUp;
    shared.stopAt = shared.countFrom + options.duration;

    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(options.players));
    std::vector<std::unique_ptr<Player>> players;
    for (int index = 0; index < options.players; ++index) {
        players.push_back(std::make_unique<Player>(shared, index, latencies[static_cast<std::size_t>(index)],
                                                   asio::make_strand(context)));
        asio::co_spawn(players.back()->Executor(), players.back()->Play(), asio::detached);
    }
    std::vector<std::jthread> threads;
    for (int thread = 1; thread < options.ioThreads; ++thread)
        threads.emplace_back([&context] { context.run(); });
    context.run();
    threads.clear();

    std::vector<double> all;
    for (auto& list : latencies)
        all.insert(all.end(), list.begin(), list.end());
    LoadFigures figures;
    figures.calls = all.size();
    figures.failuresByStatus = std::move(shared.failures);
    for (const auto& [status, those] : figures.failuresByStatus)
        figures.failures += those.count;
    figures.callsPerSecond = static_cast<double>(all.size()) / std::chrono::duration<double>(options.duration).count();
    figures.p50Milliseconds = Percentile(all, 0.50);
    figures.p99Milliseconds = Percentile(all, 0.99);
    return figures;
}

namespace {

/// Asks one held connection for the health page, and counts it if it answers.
asio::awaitable<void> AskHealth(beast::tcp_stream* stream, std::atomic<std::size_t>* answered) {
    http::request<http::empty_body> request{http::verb::get, "/health", 11};
    request.set(http::field::host, "localhost");
    stream->expires_after(kCallTimeout);
    auto [writeError, written] = co_await http::async_write(*stream, request, asio::as_tuple(asio::use_awaitable));
    if (writeError)
        co_return;
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    auto [readError, read] = co_await http::async_read(*stream, buffer, response, asio::as_tuple(asio::use_awaitable));
    if (!readError && response.result() == http::status::ok)
        ++*answered;
    stream->close();
}

/// What HoldConnections keeps while its routine runs.
struct Holding {
    tcp::endpoint server;
    std::size_t count = 0;
    std::chrono::seconds hold{};
    std::vector<std::unique_ptr<beast::tcp_stream>> streams;
    std::atomic<std::size_t> answered{0};
};

/// Opens the connections a batch at a time, then lets them all sit idle, then asks each once.
asio::awaitable<void> Hold(Holding* holding) {
    auto executor = co_await asio::this_coro::executor;
    for (std::size_t first = 0; first < holding->count; first += kConnectingAtOnce) {
        std::vector<beast::tcp_stream*> batch;
        for (std::size_t index = first; index < std::min(holding->count, first + kConnectingAtOnce); ++index) {
            holding->streams.push_back(std::make_unique<beast::tcp_stream>(executor));
            batch.push_back(holding->streams.back().get());
        }
        std::size_t pending = batch.size();
        asio::steady_timer done(executor, Clock::time_point::max());
        for (beast::tcp_stream* stream : batch) {
            stream->expires_after(kCallTimeout);
            stream->async_connect(holding->server, [&pending, &done, stream](beast::error_code) {
                stream->expires_never(); // It is to sit idle, not to be timed out.
                if (--pending == 0)
                    done.cancel();
            });
        }
        co_await done.async_wait(asio::as_tuple(asio::use_awaitable));
    }
    asio::steady_timer idle(executor, holding->hold);
    co_await idle.async_wait(asio::as_tuple(asio::use_awaitable));
    for (auto& stream : holding->streams)
        asio::co_spawn(executor, AskHealth(stream.get(), &holding->answered), asio::detached);
}

} // namespace

std::size_t HoldConnections(const std::string& host, std::uint16_t port, std::size_t count, std::chrono::seconds hold) {
    RaiseFileLimit();
    asio::io_context context;
    Holding holding{tcp::endpoint(asio::ip::make_address(host), port), count, hold};
    asio::co_spawn(context, Hold(&holding), asio::detached);
    context.run();
    return holding.answered;
}

} // namespace ff::load
