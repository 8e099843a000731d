/*
 * Measures what one client's excess costs, in memory and in delay. For memory, thirty connections
 * post the same body, just under the size limit, to a freshly started server, once as a plain save
 * and once as nested lists, and the kernel's peak figure is read before that server stops. For
 * delay, an ordinary player is timed alone and then beside four connections that read keys without
 * pause. Both of those runs share one server and the same options, so that the flood is what
 * differs between them.
 */
#include "load/FloodBench.h"

#include "Report.h"
#include "load/GameMix.h"
#include "load/LoadGenerator.h"
#include "load/RunningServer.h"
#include "server/contract/Codec.h"
#include "server/contract/Wire.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <fmt/format.h>

#include <fstream>
#include <latch>
#include <thread>

namespace ff::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

/// As many as the attack that held 947 MB sent at once.
constexpr int kBodiesAtOnce = 30;
/// Just under the server's limit of a body.
constexpr std::size_t kBodyBytes = 1024 * 1024 - 64;
// Thirty bodies of 1,048,512 bytes are about 30 MB of raw text, so this leaves over six times that
// for the server itself and what it parses.
constexpr double kMemoryBudgetMegabytes = 200;

// A connection sends its next call only once the last has ended, so at most four of the flood's
// calls are under way at a time.
constexpr int kFloodConnections = 4;
constexpr int kFloodKeys = 80'000;
constexpr int kOtherPlayers = 1;
constexpr auto kFloodDuration = 10s;
constexpr double kOtherP99BudgetMilliseconds = 50;

/// The most that the process has held at once, from the kernel's count.
double PeakMegabytes(pid_t process) {
    // For a line such as "VmHWM:  204800 kB", stod skips the blanks and stops at the unit, and
    // 204800 / 1024 gives 200. A process that is gone has no such file, which gives 0.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Sends the body to the operation on a connection of its own, and returns the answer's status, 0 if none came.
unsigned Post(std::uint16_t port, const std::string& operation, std::string body) {
    try {
        asio::io_context context;
        beast::tcp_stream stream(context);
        stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        http::request<http::string_body> request{http::verb::post, std::string(contract::kPathPrefix) + operation, 11};
        request.set(http::field::host, "localhost");
        request.set(http::field::content_type, "application/json");
        request.set(contract::kClientHeader, contract::ClientHeaderValue());
        request.body() = std::move(body);
        request.prepare_payload();
        http::write(stream, request);
        beast::flat_buffer buffer;
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        return response.result_int();
    } catch (const std::exception&) {
        return 0;
    }
}

/// A fresh server's peak memory once `kBodiesAtOnce` connections have each sent `body` at the same moment, and the
/// statuses that came back.
std::pair<double, std::map<unsigned, int>> PeakUnder(const std::vector<std::string>& serverOptions,
                                                     const std::string& body) {
    // The peak doesn't fall when memory is freed, so each body needs a new process: on a shared
    // one the second figure could not come out below the first.
    const RunningServer server(serverOptions);
    std::latch ready(kBodiesAtOnce);
    std::mutex counting;
    std::map<unsigned, int> statuses;
    {
        std::vector<std::jthread> senders;
        for (int index = 0; index < kBodiesAtOnce; ++index) {
            senders.emplace_back([&] {
                // Copied before the latch, so that the time to copy a megabyte doesn't spread out
                // the sends.
                std::string copy = body;
                ready.arrive_and_wait();
                const unsigned status = Post(server.Port(), "UpdateUserData", std::move(copy));
                const std::scoped_lock lock(counting);
                ++statuses[status];
            });
        }
    }
    // The block above has joined every sender, so the map needs no lock here. The server still
    // runs while its status is read, as its destructor comes after the returned pair is made.
    return {PeakMegabytes(server.Process()), statuses};
}

// Every entry starts with a comma and a blank, and the first pair is cut off at the end: {0: 2,
// 200: 28} gives "2 answered nothing, 28 answered 200". The map must hold an entry, or substr
// throws.
std::string StatusesText(const std::map<unsigned, int>& statuses) {
    std::string text;
    for (const auto& [status, count] : statuses)
        text += fmt::format(", {} answered {}", count, status == 0 ? std::string("nothing") : std::to_string(status));
    return text.substr(2);
}

/// A flooding player's launch: a few keys to read, then the most keys that a call may ask for, of the save and of the
/// record, again and again, and at the end the 80,000 of the attack, which ends the visit.
Visit FloodPlay(int /*player*/, int /*visit*/, const std::string& loginAnswer) {
    // Built by the first visit and shared by the later ones, so that formatting 80,000 names
    // doesn't hold up the flood.
    static const std::string kAll = [] {
        Strings keys;
        for (int key = 0; key < kFloodKeys; ++key)
            keys.push_back(fmt::format("k{}", key));
        return contract::Write(contract::GetUserData::Params{EUserData::Writable, "", keys});
    }();
    const auto login = contract::Read<contract::TicketedLogin>(loginAnswer, true);
    Strings most;
    KeyValues values;
    for (std::size_t key = 0; key < BackendClient::kMaxKeysPerRead; ++key) {
        most.push_back(fmt::format("k{}", key));
        if (values.size() < BackendClient::kMaxKeysPerUpdate)
            values[most.back()] = std::string(100, 'f');
    }
    Visit plan{login.ticket, {}};
    plan.calls.push_back({"UpdateUserData", contract::Write(contract::UpdateUserData::Params{values})});
    constexpr int kRounds = 200;
    // Two reads a round make 400 between the write and the oversized call. A call that fails
    // earlier ends the visit there, and the connection's player logs in again.
    for (int round = 0; round < kRounds; ++round) {
        for (const EUserData kind : {EUserData::Writable, EUserData::ReadOnly})
            plan.calls.push_back(
                {"GetUserData", contract::Write(contract::GetUserData::Params{kind, login.login.playerId, most})});
    }
    plan.calls.push_back({"GetUserData", kAll});
    return plan;
}

LoadOptions OtherPlayers(std::uint16_t port) {
    return {.port = port,
            .players = kOtherPlayers,
            .ioThreads = 2,
            .duration = kFloodDuration,
            .login = GameLogin,
            .play = GamePlay};
}

} // namespace

void MeasureNestedBodies(const std::vector<std::string>& serverOptions) {
    // The JSON around the value takes 22 characters, so the 32 held back keep the whole at
    // 1,048,502 bytes, within kBodyBytes.
    const std::string save = R"({"values":{"Save":")" + std::string(kBodyBytes - 32, 's') + "\"}}";
    const auto [quiet, quietStatuses] = PeakUnder(serverOptions, save);
    Report(
        fmt::format("server's peak memory, {} saves of 1 MiB at once ({})", kBodiesAtOnce, StatusesText(quietStatuses)),
        quiet, "MB", kMemoryBudgetMegabytes);
    // The brackets balance, 524,256 deep, so the text is well-formed JSON and nothing but its
    // depth sets it apart.
    const std::string nested = std::string(kBodyBytes / 2, '[') + std::string(kBodyBytes / 2, ']');
    const auto [flooded, floodStatuses] = PeakUnder(serverOptions, nested);
    Report(fmt::format("server's peak memory, {} bodies of nested lists of 1 MiB at once ({})", kBodiesAtOnce,
                       StatusesText(floodStatuses)),
           flooded, "MB", kMemoryBudgetMegabytes);
}

void MeasureReadFlood(const std::vector<std::string>& serverOptions) {
    const RunningServer server(serverOptions);

    const LoadFigures quiet = RunPlayers(OtherPlayers(server.Port()));
    Report("SQLite, another player's p99, no flood", quiet.p99Milliseconds, "ms", kOtherP99BudgetMilliseconds);

    LoadFigures flood;
    std::jthread flooding([&] {
        // The other player is number 0, so numbers from 1000 give the flood devices of its own.
        // Duration and warm-up match the other run's, so that the two are counted over about the
        // same seconds.
        flood = RunPlayers({.port = server.Port(),
                            .players = kFloodConnections,
                            .ioThreads = 2,
                            .duration = kFloodDuration,
                            .login = [](int player, int visit) { return GameLogin(1000 + player, visit); },
                            .play = FloodPlay});
    });
    const LoadFigures flooded = RunPlayers(OtherPlayers(server.Port()));
    // The thread writes `flood`, so it must end before the figures below are read; the jthread's
    // own join would come only when the function returns.
    flooding.join();
    Report(fmt::format("SQLite, another player's p99, {} connections reading keys", kFloodConnections),
           flooded.p99Milliseconds, "ms", kOtherP99BudgetMilliseconds);
    Report("SQLite, the other players' failed calls during the flood", static_cast<double>(flooded.failures), "", 0);
    Report("SQLite, the flood's answered calls a second, 100 keys each", flood.callsPerSecond, "");
    // Looked up with find, as no entry exists when nothing was answered 400.
    const auto refused = flood.failuresByStatus.find(400);
    Report(fmt::format("SQLite, the flood's calls of {} keys, refused", kFloodKeys),
           refused == flood.failuresByStatus.end() ? 0 : static_cast<double>(refused->second.count), "");
}

} // namespace ff::load
