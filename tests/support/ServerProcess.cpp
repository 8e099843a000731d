#include "support/ServerProcess.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace ff {
namespace {

constexpr std::string_view kListening = "Listening on port ";

pid_t Spawn(const std::vector<std::string>& arguments, int standardOut, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str())); // NOLINT(cppcoreguidelines-pro-type-const-cast): argv
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (standardOut >= 0)
        posix_spawn_file_actions_adddup2(&actions, standardOut, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t process = -1;
    const int failure = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("foil-server can't be started");
    return process;
}

} // namespace

ServerProcess::ServerProcess(std::filesystem::path store, std::string clock)
    : m_Store(std::move(store)), m_Clock(std::move(clock)) {
    Start();
}

ServerProcess::~ServerProcess() {
    Kill();
}

void ServerProcess::Kill() {
    if (m_Process < 0)
        return;
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
    m_Process = -1;
}

void ServerProcess::Start() {
    Kill();
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("no pipe for foil-server");
    m_Process = Spawn({FF_SERVER_PROGRAM, "--store", "sqlite:" + m_Store.string(), "--address", "127.0.0.1", "--port",
                       "0", "--address-rate", "0", "--ticket-rate", "0", "--threads", "4", "--clock", m_Clock},
                      pipe[1], m_Store.string() + ".log");
    close(pipe[1]);
    // Read without stdio: a stream's lock, held by a read that waits, would stop the test's forks, which flush
    // every stream first.
    std::string said;
    std::array<char, 256> bytes{};
    m_Port = 0;
    for (ssize_t got = 0; m_Port == 0 && (got = read(pipe[0], bytes.data(), bytes.size())) > 0;) {
        said.append(bytes.data(), static_cast<std::size_t>(got));
        const std::size_t at = said.find(kListening);
        if (at != std::string::npos && said.find('\n', at) != std::string::npos)
            m_Port = std::stoi(said.substr(at + kListening.size()));
    }
    // The rest of what it prints goes nowhere; a closed pipe would end it at its next line.
    std::thread([out = pipe[0]] {
        std::array<char, 256> rest{};
        while (read(out, rest.data(), rest.size()) > 0) {
        }
        close(out);
    }).detach();
    if (m_Port == 0)
        throw std::runtime_error("foil-server did not say its port; see " + m_Store.string() + ".log");
}

bool ServerProcess::Admin(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{FF_SERVER_PROGRAM, "--store", "sqlite:" + m_Store.string(), "admin"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t process = Spawn(command, -1, m_Store.string() + ".log");
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace ff
