/*
 * Runs the server program as a child process and steers it by signals, files and exit statuses.
 * Start forks it with its output sent to files, then polls the output file for the line that names
 * the port. Stop and Kill signal the child, wait for it and set m_Process to -1, so that calling
 * either again does nothing. Admin and RunToEnd launch the same program for a single run and wait
 * for its exit status.
 */
#include "support/ServerProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ff {
namespace {

using namespace std::chrono_literals;

/// A start that takes longer than this has failed: it only opens the store and listens.
constexpr auto kStartLimit = 20s;
/// How long a stop may take before the process is killed.
constexpr auto kStopLimit = 5s;
constexpr auto kPollInterval = 5ms;

// A file that does not exist yet reads as an empty string, which Start takes to mean that the
// server is not listening yet.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Runs the program with `arguments`, its output and errors going to files, in `workingFolder` if one is given.
/// Returns its id.
pid_t Launch(const std::vector<std::string>& arguments, const std::filesystem::path& output,
             const std::filesystem::path& errors, const std::filesystem::path& workingFolder = {}) {
    // execv wants a null-terminated array of mutable pointers. They point into `program` and
    // `copies`, so neither may change or go out of scope before the fork.
    std::vector<char*> argv;
    std::string program = ServerProcess::Program().string();
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // All the argument strings are built before this point, so the child allocates nothing before
    // execv. If another thread of the parent held the heap's lock at the fork, an allocation in
    // the child could hang.
    const pid_t process = fork();
    if (process == 0) {
        // Output is truncated, so it holds this run's port line alone. Errors are appended, so
        // server.log keeps the messages of earlier runs across a restart.
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0)
            _exit(127);
        // Comes after the files are opened, so a relative output path still counts from the
        // parent's folder.
        if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
            _exit(127);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which a plain exit would run and flush a second time.
        _exit(127);
    }
    return process;
}

/// Waits for the process to end, up to `limit`. Its exit status, or -1 if it is still there.
int WaitFor(pid_t process, std::chrono::steady_clock::duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child runs. A death by signal is reported as a shell does
        // it: SIGKILL, signal 9, gives 137. The check comes before the deadline, so a limit of
        // zero still polls once.
        if (waitpid(process, &status, WNOHANG) == process)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace

std::string FormatUtcTime(UtcTime time) {
    // The floor drops the fraction, which %S could otherwise print: 09:00:00.900 becomes 09:00:00.
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", std::chrono::floor<std::chrono::seconds>(time));
}

std::filesystem::path ServerProcess::Program() {
    return FF_SERVER_PROGRAM;
}

ServerProcess::ServerProcess(Options options, UtcTime clock) : m_Options(std::move(options)) {
    Start(clock);
}

ServerProcess::~ServerProcess() {
    Stop();
}

std::string ServerProcess::Address() const {
    return fmt::format("http://127.0.0.1:{}", m_Port);
}

UtcTime ServerProcess::Now() const {
    // Measured on the steady clock, so a change of the machine's time does not shift it. Started
    // at 09:00:00 and asked 90 seconds later, it gives 09:01:30.
    return m_Clock +
           std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_StartedAt);
}

void ServerProcess::Start(UtcTime clock) {
    const std::filesystem::path output = m_Options.folder / "server.out";
    std::vector<std::string> arguments = {"--store",   m_Options.store,
                                          "--address", "127.0.0.1",
                                          "--port",    std::to_string(m_Port),
                                          "--clock",   FormatUtcTime(clock),
                                          "--secret",  (m_Options.folder / "server.key").string()};
    if (!m_Options.limitsRates)
        arguments.insert(arguments.end(), {"--address-rate", "0", "--ticket-rate", "0"});
    arguments.insert(arguments.end(), m_Options.arguments.begin(), m_Options.arguments.end());
    // What the last run said is no sign that this one listens.
    std::filesystem::remove(output);
    m_Clock = clock;
    m_StartedAt = std::chrono::steady_clock::now();
    m_Process = Launch(arguments, output, m_Options.folder / "server.log");
    // This and the FAIL below return from Start alone, so the constructor still completes and the
    // test has to notice the failure itself.
    ASSERT_GT(m_Process, 0) << "fork";
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        int port = 0;
        if (std::sscanf(Contents(output).c_str(), "Listening on port %d", &port) == 1) {
            // Passed as --port by the next Start, so an address handed out earlier still holds
            // after a restart. Before the first start it is 0, and the server reports the port it
            // got.
            m_Port = port;
            return;
        }
        // A single poll: a status of 0 or more means that the server has already ended, so there
        // is no point in waiting out the limit.
        const int status = WaitFor(m_Process, 0s);
        if (status >= 0 || std::chrono::steady_clock::now() > deadline) {
            m_Process = -1;
            FAIL() << "foil-server did not start (" << status << "): " << Contents(m_Options.folder / "server.log");
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

void ServerProcess::Stop() {
    if (m_Process <= 0)
        return;
    kill(m_Process, SIGTERM);
    if (WaitFor(m_Process, kStopLimit) < 0) {
        ADD_FAILURE() << "foil-server did not stop by itself";
        kill(m_Process, SIGKILL);
        // Collects the killed child, which would otherwise stay behind as a zombie.
        WaitFor(m_Process, kStopLimit);
    }
    m_Process = -1;
}

void ServerProcess::Kill() {
    if (m_Process <= 0)
        return;
    kill(m_Process, SIGKILL);
    // Waits for the end, so that the old process has let go of its port and files before a Start
    // follows.
    WaitFor(m_Process, kStopLimit);
    m_Process = -1;
}

void ServerProcess::Restart(UtcTime clock) {
    Stop();
    Start(clock);
}

int ServerProcess::Admin(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all = {"--store", m_Options.store, "admin"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const pid_t process = Launch(all, m_Options.folder / "admin.out", m_Options.folder / "admin.log");
    const int status = WaitFor(process, kStartLimit);
    // -1 cannot be an exit status, so the caller can tell a run that outlasted the limit from one
    // that ended with an error.
    if (status < 0) {
        kill(process, SIGKILL);
        WaitFor(process, kStopLimit);
    }
    return status;
}

ServerProcess::Ended ServerProcess::RunToEnd(const std::vector<std::string>& arguments,
                                             const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& outputFolder) {
    const std::filesystem::path output = outputFolder / "run.out";
    const std::filesystem::path errors = outputFolder / "run.log";
    // Launch appends to this file, so without the removal `said` would also carry the messages of
    // an earlier run in the same folder.
    std::filesystem::remove(errors);
    const pid_t process = Launch(arguments, output, errors, workingFolder);
    EXPECT_GT(process, 0) << "fork";
    int status = WaitFor(process, kStartLimit);
    if (status < 0) {
        kill(process, SIGKILL);
        WaitFor(process, kStopLimit);
        ADD_FAILURE() << "foil-server ran on: " << Contents(errors);
    }
    return {status, Contents(output) + Contents(errors)};
}

} // namespace ff
