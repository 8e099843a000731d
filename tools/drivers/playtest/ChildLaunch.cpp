/*
 * Forks a child that runs one launch and ends inside the constructor, so that only the parent
 * returns from it and can wait for the outcome.
 */
#include "playtest/ChildLaunch.h"

#include "platform/Fault.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace ff {

ChildLaunch::ChildLaunch(const std::function<bool()>& launch, EExit exit) {
    // Text still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    m_Process = fork();
    if (m_Process < 0)
        throw std::system_error(errno, std::generic_category(), "Could not start a process");
    if (m_Process > 0)
        return;

    bool wentWell = false;
    Faults::Contain([&] { wentWell = launch(); });
    const int status = wentWell && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    if (exit == EExit::Orderly)
        std::exit(status);
    // `_exit` does not flush the buffers itself.
    std::fflush(nullptr);
    _exit(status);
}

ChildLaunch::Outcome ChildLaunch::Wait() const {
    int status = -1;
    // A signal to the parent can interrupt the wait.
    while (waitpid(m_Process, &status, 0) < 0 && errno == EINTR) {
    }
    return {.isClean = status == 0, .wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL};
}

} // namespace ff
