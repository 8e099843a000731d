// Simulated players who play the game's own mix of backend calls against a running server, on this machine only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ff::load {

/// One call as the game sends it: posted to `contract::kPathPrefix` and OPERATION, with a JSON body.
struct Call {
    std::string operation;
    std::string body;
};

/// What a simulated player sends in one visit after its login: the rest carry the login's ticket.
struct Visit {
    std::string ticket;
    std::vector<Call> calls;
};

struct LoadOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    int players = 200; ///< Each keeps one connection of its own.
    int ioThreads = 4; ///< Of the generator; the server has its own.
    std::chrono::seconds duration{10};
    std::chrono::seconds warmUp{2}; ///< Calls before this are not counted.
    /// The login of the player's n-th visit.
    std::function<Call(int player, int visit)> login;
    /// What the player does once the login has answered.
    std::function<Visit(int player, int visit, const std::string& loginAnswer)> play;
};

/// The calls that failed with one status, 0 for those never answered, and the operation and answer of the first.
struct Failures {
    std::uint64_t count = 0;
    std::map<std::string, std::uint64_t> byOperation;
    std::string first;
};

struct LoadFigures {
    std::uint64_t calls = 0;
    std::uint64_t failures = 0; ///< Refused, unanswered or cut.
    std::map<unsigned, Failures> failuresByStatus;
    double callsPerSecond = 0;
    double p50Milliseconds = 0;
    double p99Milliseconds = 0;
};

/// Runs the players until the time is up, and measures every call after the warm-up.
LoadFigures RunPlayers(const LoadOptions& options);

/// Opens `count` connections to the server and keeps them open and idle for `hold`, then asks each for the health
/// page. Returns how many answered: the connections that the server held.
std::size_t HoldConnections(const std::string& host, std::uint16_t port, std::size_t count, std::chrono::seconds hold);

} // namespace ff::load
