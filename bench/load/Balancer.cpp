/*
 * Runs haproxy in front of two local servers, with the configuration that the server guide gives
 * as its example. The constructor cuts the example out of the guide, puts in local addresses and a
 * free port, starts haproxy in a child process and returns once a health check through it
 * succeeds. The destructor stops it.
 */
#include "load/Balancer.h"

#include "load/RunningServer.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ff::load {
namespace {

using namespace std::chrono_literals;

constexpr auto kStartLimit = 20s;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Insists on exactly one match, so a guide that has changed stops the benchmark instead of leaving
// an address of the example in place.
void ReplaceOnce(std::string& text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos)
        throw std::runtime_error("the guide's haproxy example has no one " + what);
    text.replace(at, what.size(), with);
}

// Binding to port 0 makes the system choose a free one, which getsockname then reads. The probe is
// closed so that haproxy can bind the port; 0 means failure.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool isBound = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(probe);
    return isBound ? ntohs(address.sin_port) : 0;
}

/// Whether a health check sent to the port is answered 200.
bool IsHealthy(std::uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A server that accepts but stays silent holds up the check for a second at most, so the
    // caller gets back to its deadline.
    timeval wait{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer(64, '\0');
    const std::string_view request = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // "HTTP/1.1 200" is twelve characters long, so a shorter answer can't hold the whole status.
    // MSG_NOSIGNAL turns a closed connection into an error instead of a signal that would end the
    // benchmark.
    const bool isAnswered =
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
        recv(connection, answer.data(), answer.size(), 0) > 12;
    close(connection);
    return isAnswered && answer.starts_with("HTTP/1.1 200");
}

} // namespace

Balancer::Balancer(const std::filesystem::path& folder, const std::vector<std::uint16_t>& ports,
                   const std::vector<int>& cpus) {
    std::string config = Contents(FF_SERVER_GUIDE);
    const std::size_t start = config.find("```haproxy\n");
    if (start == std::string::npos || ports.size() != 2)
        throw std::runtime_error("the guide has no haproxy example for two servers");
    // Eleven is the length of the opening fence with its line break. The text runs from there up
    // to the closing fence.
    config = config.substr(start + 11, config.find("```", start + 11) - start - 11);
    ReplaceOnce(config, "10.0.0.11:8080", fmt::format("127.0.0.1:{}", ports[0]));
    ReplaceOnce(config, "10.0.0.12:8080", fmt::format("127.0.0.1:{}", ports[1]));
    m_Port = FreePort();
    ReplaceOnce(config, "bind :8000", fmt::format("bind 127.0.0.1:{}", m_Port));
    const std::filesystem::path file = folder / "haproxy.cfg";
    // The stream is a temporary, so the file is written and closed before haproxy is started to
    // read it.
    std::ofstream(file) << config;

    m_Process = fork();
    if (m_Process < 0)
        throw std::runtime_error("can't start a process");
    if (m_Process == 0) {
        // Done in the child before it becomes haproxy, so the benchmark's own process is left as
        // it is.
        KeepTo(0, cpus);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        // With -db haproxy stays in the foreground, so the process forked here is the one to
        // signal and wait for.
        execlp("haproxy", "haproxy", "-db", "-f", file.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (!IsHealthy(m_Port)) {
        // With WNOHANG waitpid returns 0 while the child runs, so a haproxy that rejects its
        // configuration or isn't installed is noticed at once, not after 20 s.
        if (waitpid(m_Process, nullptr, WNOHANG) == m_Process || std::chrono::steady_clock::now() > deadline) {
            // The destructor doesn't run when the constructor throws, so the child is ended here.
            kill(m_Process, SIGKILL);
            waitpid(m_Process, nullptr, 0);
            throw std::runtime_error("haproxy did not start");
        }
        std::this_thread::sleep_for(10ms);
    }
}

Balancer::~Balancer() {
    kill(m_Process, SIGTERM);
    // Collects the child, so that none is left behind as a zombie.
    waitpid(m_Process, nullptr, 0);
}

} // namespace ff::load
