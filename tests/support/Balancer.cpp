/*
 * Cuts the haproxy example out of the server guide, swaps its addresses for loopback ones and runs
 * haproxy on the result as a child process. The constructor tries one free port after another, and
 * Launch reports success only by setting m_Process, which stays -1 until an attempt passes a
 * health check. From then on the object owns the child, and the destructor ends and reaps it.
 */
#include "support/Balancer.h"
#include "support/FreePort.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ff {
namespace {

using namespace std::chrono_literals;

/// How long haproxy may take to start before it is given up on.
constexpr auto kStartLimit = 20s;
constexpr int kPortAttempts = 5;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Replaces the one place of `what` in `text`: the guide's example must have exactly one.
void ReplaceOnce(std::string& text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos)
        throw std::runtime_error("the guide's haproxy example has no one " + what);
    text.replace(at, what.size(), with);
}

/// Whether a health check sent to the port is answered 200.
bool IsHealthy(std::uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval wait{1, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string answer(64, '\0');
    const std::string_view request = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // The status is judged from a single recv: "HTTP/1.1 200" is 12 bytes, so more than 12 must
    // have come for it to be whole.
    const bool isAnswered =
        connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
        recv(connection, answer.data(), answer.size(), 0) > 12;
    close(connection);
    return isAnswered && answer.starts_with("HTTP/1.1 200");
}

} // namespace

Balancer::Balancer(const std::filesystem::path& folder, std::uint16_t firstServer, std::uint16_t secondServer,
                   const std::function<void()>& inChild) {
    std::string config = Contents(FF_SERVER_GUIDE);
    const std::size_t start = config.find("```haproxy\n");
    if (start == std::string::npos)
        throw std::runtime_error("the guide has no haproxy example");
    // The opening fence is 11 characters with its line break, so the text runs from start + 11 up
    // to the next fence: with start at 100 and that fence at 500, it is the 389 characters from
    // 111.
    config = config.substr(start + 11, config.find("```", start + 11) - start - 11);
    ReplaceOnce(config, "10.0.0.11:8080", fmt::format("127.0.0.1:{}", firstServer));
    ReplaceOnce(config, "10.0.0.12:8080", fmt::format("127.0.0.1:{}", secondServer));
    // Another process may take a free port before haproxy does: then it ends, and it tries another.
    const std::filesystem::path log = folder / "haproxy.log";
    for (int attempt = 0; attempt < kPortAttempts && m_Process < 0; ++attempt) {
        m_Port = FreePort();
        // Each attempt works on a copy, as the replacement uses up the `bind :8000` that the next
        // attempt has to find.
        std::string mine = config;
        ReplaceOnce(mine, "bind :8000", fmt::format("bind 127.0.0.1:{}", m_Port));
        const std::filesystem::path file = folder / "haproxy.cfg";
        std::ofstream(file) << mine;
        Launch(file, log, inChild);
    }
    if (m_Process < 0)
        throw std::runtime_error("haproxy, of packages.txt's development group, did not start: " + Contents(log));
}

Balancer::~Balancer() {
    // A constructor that throws runs no destructor, so m_Process is a child's id here and not the
    // -1 with which kill would signal every process it may.
    kill(m_Process, SIGTERM);
    waitpid(m_Process, nullptr, 0);
}

void Balancer::Launch(const std::filesystem::path& config, const std::filesystem::path& log,
                      const std::function<void()>& inChild) {
    const pid_t process = fork();
    if (process == 0) {
        if (inChild)
            inChild();
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(out, STDERR_FILENO) < 0)
            _exit(127);
        // -db keeps haproxy in the foreground, so the forked id stays the one to wait for and to
        // signal.
        execlp("haproxy", "haproxy", "-db", "-f", config.c_str(), nullptr);
        _exit(127);
    }
    if (process < 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        // The child ended by itself, as when its port was taken: it is reaped here and m_Process
        // stays -1, so the constructor goes on to the next port.
        if (waitpid(process, nullptr, WNOHANG) == process)
            return;
        if (IsHealthy(m_Port)) {
            m_Process = process;
            return;
        }
        std::this_thread::sleep_for(10ms);
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

} // namespace ff
