// The server's web layer beside nginx on the same cores: a health check and a small file of the site as fast as wrk
// asks, and what an idle connection holds, and what is given back once they have gone.
#include "Groups.h"
#include "Process.h"
#include "Report.h"
#include "load/RunningServer.h"
#include "playtest/TempFolder.h"
#include "support/FreePort.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <netinet/in.h>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ff {
namespace {

using namespace std::chrono_literals;

/// Each server gets the same cores, and wrk as many others of its own.
constexpr int kServerCores = 4;
// MeasureWebLayer cuts both sets from the processors that this process may use, side by side: the
// first four go to the servers and the next four to wrk. They must not overlap, or wrk would take
// time from the server it measures. With fewer than 4 + 4 = 8 processors, nothing is measured.
constexpr int kClientCores = 4;
/// Turns of the three runs, and the median of each is told.
constexpr int kRounds = 3;
// A round has three runs, so the rates take about 3 x 3 x 5 = 45 seconds in all.
constexpr int kSecondsARun = 5;
constexpr int kWrkConnections = 64;
// This also sets how many files the bench and nginx may open, and nginx's `worker_connections`.
// That last is a limit for each worker, so even a single worker that got all the connections could
// hold them.
constexpr std::size_t kIdleConnections = 10'000;
/// What the web layer is to reach of nginx's rate for the same file.
constexpr double kShareOfNginx = 0.6;
// The report's text says 16 bytes in words of its own, so a change of the length here needs one
// there.
constexpr std::string_view kSmallFile = "0123456789abcdef";
// HTTP/1.1 keeps a connection open after the answer unless a header says otherwise, which is what
// lets HoldIdle go on holding it. The empty line at the end completes the request.
constexpr std::string_view kHealthRequest = "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

// Gives a blocking socket that the caller must close, or -1. Nginx's constructor uses it to learn
// when the port answers, and HoldIdle to open its many. SOCK_CLOEXEC keeps the sockets out of
// programs started later.
int Connect(std::uint16_t port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connection >= 0 && connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    if (connection >= 0)
        close(connection);
    return -1;
}

/// nginx with its workers on `cores`, serving the folder and a health page of the same bytes as ours.
class Nginx {
public:
    Nginx(const std::filesystem::path& folder, const std::filesystem::path& site, const std::vector<int>& cores)
        : m_Port(FreePort()) {
        const std::filesystem::path config = folder / "nginx.conf";
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the fork below lets nginx read it.
        std::ofstream(config) << fmt::format(
            R"({user}worker_processes {workers};
daemon off;
pid {folder}/nginx.pid;
worker_rlimit_nofile {files};
events {{ worker_connections {files}; }}
http {{
    access_log /dev/null;
    keepalive_timeout 120s;
    keepalive_requests 100000000;
    server {{
        listen 127.0.0.1:{port};
        root {site};
        location = /health {{ default_type application/json; return 200 '{{"healthy":true}}'; }}
    }}
}}
)",
            fmt::arg("user", geteuid() == 0 ? "user root;\n" : ""), fmt::arg("workers", cores.size()),
            fmt::arg("folder", folder.string()), fmt::arg("files", kIdleConnections + load::kFilesOfOurOwn),
            fmt::arg("port", m_Port), fmt::arg("site", site.string()));
        m_Process = fork();
        if (m_Process == 0) {
            // Done before the exec, as the cores a process is held to pass on through it and to
            // the workers that the master forks.
            load::KeepTo(0, cores);
            if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            const std::string prefix = folder.string() + "/";
            const std::string log = (folder / "nginx-error.log").string();
            execlp("nginx", "nginx", "-p", prefix.c_str(), "-e", log.c_str(), "-c", config.c_str(), nullptr);
            // Reached only when nginx could not be run. `_exit` leaves out the exit handlers and
            // the buffered output that the child copied from the bench, which would otherwise run
            // and print twice.
            _exit(127);
        }
        // Up to 1,000 tries 10 ms apart, so about ten seconds. A failed fork leaves -1 here, which
        // skips the loop and goes straight to the throw.
        for (int attempt = 0; attempt < 1000 && m_Process > 0; ++attempt) {
            // A child that has already ended, for instance as nginx is not installed, is noticed
            // here at the next try and not after the whole wait.
            if (waitpid(m_Process, nullptr, WNOHANG) == m_Process) {
                m_Process = -1;
                break;
            }
            if (const int connection = Connect(m_Port); connection >= 0) {
                close(connection);
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
        throw std::runtime_error("nginx, of packages.txt's development group, did not start");
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;
    ~Nginx() {
        if (m_Process > 0) {
            kill(m_Process, SIGTERM);
            // Waits for the master to end, so that it is reaped and no longer uses the folder when
            // the caller removes it.
            waitpid(m_Process, nullptr, 0);
        }
    }

    std::uint16_t Port() const { return m_Port; }
    /// The master and its workers.
    std::vector<pid_t> Processes() const {
        std::vector<pid_t> processes{m_Process};
        // Linux lists the process ids here with spaces between them. If the file cannot be read,
        // the loop finds nothing and the master alone is returned.
        std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", m_Process));
        for (pid_t child = 0; children >> child;)
            processes.push_back(child);
        return processes;
    }

private:
    std::uint16_t m_Port;
    pid_t m_Process = -1;
};

/// Requests a second that wrk gets from the URL, on `cores`; 0 when it fails.
double Rate(const std::string& url, const std::vector<int>& cores) {
    // One wrk thread for each core: for cores 4 to 7 this runs `taskset -c 4,5,6,7 wrk -t4 -c64
    // -d5s` and the URL, 16 connections a thread.
    const auto text = Output(fmt::format("taskset -c {} wrk -t{} -c{} -d{}s {}", fmt::join(cores, ","), cores.size(),
                                         kWrkConnections, kSecondsARun, url));
    std::smatch match;
    if (!text || !std::regex_search(*text, match, std::regex(R"(Requests/sec:\s+([0-9.]+))")))
        return 0;
    // A refused or failed answer would be no answer served.
    if (text->find("Non-2xx") != std::string::npos)
        return 0;
    return std::stod(match[1]);
}

// Sorts a copy, so the caller's order stays. For {9, 5, 7} it takes index 3 / 2 = 1 of {5, 7, 9},
// which is 7; of an even count it takes the upper of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Megabytes(const std::vector<pid_t>& processes) {
    double sum = 0;
    for (const pid_t process : processes)
        sum += ResidentMegabytes(process);
    return sum;
}

// The first three are megabytes over all of the server's processes; `answered` counts connections.
struct IdleMemory {
    double before = 0;
    double held = 0;
    double after = 0;
    std::size_t answered = 0;
};

/// Opens the connections, has each answered once, and holds them idle; then closes them all.
IdleMemory HoldIdle(std::uint16_t port, const std::vector<pid_t>& processes) {
    IdleMemory memory;
    memory.before = Megabytes(processes);
    std::vector<int> connections;
    connections.reserve(kIdleConnections);
    // All requests go out before any answer is read, so the connections are open together. A
    // failure ends the opening early, and those already opened are still measured and closed.
    for (std::size_t index = 0; index < kIdleConnections; ++index) {
        const int connection = Connect(port);
        if (connection < 0)
            break;
        connections.push_back(connection);
        // MSG_NOSIGNAL turns a connection that the server has closed into an error here; without
        // it SIGPIPE would end the bench.
        if (send(connection, kHealthRequest.data(), kHealthRequest.size(), MSG_NOSIGNAL) < 0)
            break;
    }
    for (const int connection : connections) {
        // Each read waits five seconds at most, so a server that stays silent costs a count and
        // does not hang the bench.
        timeval wait{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string answer;
        char buffer[1024];
        // TCP may deliver an answer in pieces, so they are gathered until the body's word shows.
        // An end of the stream, an error or the timeout stops the reading.
        while (answer.find("healthy") == std::string::npos) {
            const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
            if (read <= 0)
                break;
            answer.append(buffer, static_cast<std::size_t>(read));
        }
        if (answer.starts_with("HTTP/1.1 200") && answer.find("healthy") != std::string::npos)
            ++memory.answered;
    }
    std::this_thread::sleep_for(1s);
    memory.held = Megabytes(processes);
    for (const int connection : connections)
        close(connection);
    // The server looks each second for what it may give back.
    std::this_thread::sleep_for(3s);
    memory.after = Megabytes(processes);
    return memory;
}

void ReportIdle(const std::string& name, const IdleMemory& memory) {
    Report(fmt::format("{}: idle connections answered and held, of {}", name, kIdleConnections),
           static_cast<double>(memory.answered), "");
    // Shared among the connections answered, not those asked for: 20 MB before and 60 MB held by
    // 10,000 gives 40 x 1024 / 10,000, about 4.1 KB each.
    const double kilobytes =
        memory.answered > 0 ? (memory.held - memory.before) * 1024 / static_cast<double>(memory.answered) : 0;
    Report(fmt::format("{}: memory of an idle connection", name), kilobytes, "KB");
    Report(fmt::format("{}: resident before them", name), memory.before, "MB");
    Report(fmt::format("{}: resident while they are held", name), memory.held, "MB");
    Report(fmt::format("{}: resident 3 s after they closed", name), memory.after, "MB");
}

} // namespace

bool MeasureWebLayer() {
    const std::vector<int> allowed = load::AllowedCpus();
    if (static_cast<int>(allowed.size()) < kServerCores + kClientCores) {
        fmt::print("  The web layer beside nginx needs {} processors\n", kServerCores + kClientCores);
        // True, so that the bench's main counts a machine too small for this as a group passed
        // over and not as a failure.
        return true;
    }
    const std::vector<int> serverCores(allowed.begin(), allowed.begin() + kServerCores);
    const std::vector<int> clientCores(allowed.begin() + kServerCores, allowed.begin() + kServerCores + kClientCores);
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const rlim_t wanted = kIdleConnections + load::kFilesOfOurOwn;
    // Raised before either server starts, as both inherit it. The `max` below keeps a higher hard
    // limit from being lowered.
    if (limit.rlim_cur < wanted) {
        const rlimit raised{wanted, std::max(wanted, limit.rlim_max)};
        if (setrlimit(RLIMIT_NOFILE, &raised) != 0) {
            // Raising the hard limit takes privileges. Refused that, the bench goes as far as the
            // hard limit it has: a soft 1,024 under a hard 4,096 becomes 4,096, and HoldIdle then
            // holds fewer connections.
            limit.rlim_cur = limit.rlim_max;
            setrlimit(RLIMIT_NOFILE, &limit);
        }
    }

    // Declared before both servers, so it is destroyed after them and their files stay while they
    // run.
    const TempFolder folder;
    const std::filesystem::path site = folder.Path() / "site";
    std::filesystem::create_directories(site);
    std::ofstream(site / "small.txt") << kSmallFile;
    // Our server logs each answer to what the bench drops, and nginx its own to /dev/null.
    const load::RunningServer server({"--store", "sqlite:" + (folder.Path() / "web.sqlite").string(), "--secret",
                                      (folder.Path() / "server.key").string(), "--site", site.string(),
                                      "--connections-per-address", "0"},
                                     serverCores);
    // Both servers stay up on the same cores throughout, but the runs follow one another, so only
    // one of them is under load at a time.
    const Nginx nginx(folder.Path(), site, serverCores);

    const std::string ours = fmt::format("http://127.0.0.1:{}", server.Port());
    const std::string theirs = fmt::format("http://127.0.0.1:{}", nginx.Port());
    std::vector<double> health, file, nginxFile;
    // Taking turns spreads any drift in the machine's speed over all three figures, where runs in
    // blocks would let it favour one.
    for (int round = 0; round < kRounds; ++round) {
        health.push_back(Rate(ours + "/health", clientCores));
        file.push_back(Rate(ours + "/small.txt", clientCores));
        nginxFile.push_back(Rate(theirs + "/small.txt", clientCores));
    }
    const double nginxRate = Median(nginxFile);
    const std::string each =
        fmt::format("{} cores each, wrk with {} connections on {} others", kServerCores, kWrkConnections, kClientCores);
    fmt::print("  {}; the median of {} runs of {} s in turns\n", each, kRounds, kSecondsARun);
    Report("nginx: a file of 16 bytes, requests a second", nginxRate, "");
    Report("foil-server: the same file, requests a second", Median(file), "");
    Report("foil-server: GET /health, requests a second", Median(health), "");
    // Rate gives 0 for a failed run. If nginx's median is 0, the ratio is told as 0, short of the
    // goal, and nothing is divided by zero.
    ReportAtLeast("the file against nginx: times", nginxRate > 0 ? Median(file) / nginxRate : 0, "", kShareOfNginx);
    ReportAtLeast("GET /health against nginx's file: times", nginxRate > 0 ? Median(health) / nginxRate : 0, "",
                  kShareOfNginx);

    // Comes after the rates, so "before" is the memory of a server that has already been under
    // load. nginx's connections are closed before ours are opened.
    ReportIdle("nginx", HoldIdle(nginx.Port(), nginx.Processes()));
    ReportIdle("foil-server", HoldIdle(server.Port(), {server.Process()}));
    return true;
}

} // namespace ff
