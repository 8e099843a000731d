/*
 * Runs the server as a child process for as long as an object lives. The constructor forks, the
 * child takes its processors and becomes the server, and the parent reads the child's output
 * through a pipe until the port appears. The destructor ends and reaps the child.
 */
#include "load/RunningServer.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace ff::load {

// Empty when the kernel refuses, which KeepTo takes as no limit.
std::vector<int> AllowedCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
    return cpus;
}

void KeepTo(pid_t process, const std::vector<int>& cpus) {
    if (cpus.empty())
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus)
        CPU_SET(cpu, &set);
    sched_setaffinity(process, sizeof set, &set);
}

RunningServer::RunningServer(const std::vector<std::string>& options, const std::vector<int>& cpus) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("foil-server");
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("can't make a pipe");
    m_Process = fork();
    if (m_Process < 0)
        throw std::runtime_error("can't start a process");
    if (m_Process == 0) {
        // Set before execv, which keeps the mask, so the server's threads inherit it from the
        // start.
        KeepTo(0, cpus);
        dup2(pipeEnds[1], STDOUT_FILENO);
        // A line for every call would be most of what the machine does.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<std::string> arguments{program.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), {"--port", "0"});
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        execv(program.c_str(), pointers.data());
        // Leaves without running the exit handlers or flushing the buffers copied from the parent.
        _exit(EXIT_FAILURE);
    }
    // With this end still open here, a child that died early would never bring the end of file
    // that stops the loop below.
    close(pipeEnds[1]);
    FILE* output = fdopen(pipeEnds[0], "r");
    char line[256];
    const std::string wanted = kListeningLine;
    while (output && std::fgets(line, sizeof line, output)) {
        const std::string text = line;
        if (text.starts_with(wanted)) {
            m_Port = static_cast<std::uint16_t>(std::stoi(text.substr(wanted.size())));
            break;
        }
    }
    // Kept open while the server runs: a write to a closed pipe would end it.
    m_Output = output;
    // A constructor that throws gets no destructor call, so the child is reaped and the pipe
    // closed here.
    if (m_Port == 0) {
        kill(m_Process, SIGKILL);
        waitpid(m_Process, nullptr, 0);
        if (output)
            std::fclose(output);
        throw std::runtime_error("foil-server did not start");
    }
}

RunningServer::~RunningServer() {
    kill(m_Process, SIGTERM);
    // Waits before closing the pipe, so that the server can still write while it shuts down.
    waitpid(m_Process, nullptr, 0);
    if (m_Output)
        std::fclose(m_Output);
}

} // namespace ff::load
