#include "host/device/SafeLinkOpener.h"

#include "platform/Engine.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace ff::host {
namespace {

/// How often a running opener is asked whether it has finished.
constexpr int kFramesBetweenLooks = 15;

/// The opener ends once it has handed the address on, and in failure when it found nothing to hand it to. One that
/// keeps running has a browser in front of it.
void AwaitOpener(pid_t opener, std::function<void(const std::string&)> onLaterProblem) {
    int status = 0;
    const pid_t ended = waitpid(opener, &status, WNOHANG);
    if (ended == 0)
        Engine::Post([opener, report = std::move(onLaterProblem)] { AwaitOpener(opener, report); },
                     kFramesBetweenLooks);
    else if (ended < 0)
        onLaterProblem(fmt::format("the desktop's opener was lost: {}", std::strerror(errno)));
    else if (!WIFEXITED(status))
        onLaterProblem("the desktop's opener was stopped");
    else if (WEXITSTATUS(status) != 0)
        onLaterProblem(fmt::format("the desktop's opener found no way to open it (code {})", WEXITSTATUS(status)));
}

} // namespace

std::string OpenInBrowser(const std::string& url, std::function<void(const std::string& problem)> onLaterProblem) {
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (const int error = posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ); error != 0)
        return fmt::format("{} can't be started: {}", program, std::strerror(error));
    AwaitOpener(opener, std::move(onLaterProblem));
    return {};
}

} // namespace ff::host
