// The server's threads follow the cores that it may run on, not all that the machine has: a server held to one core
// of a large machine would otherwise start dozens of threads and as many store connections, which only queue.
#include "server/ServerAttackKit.h"

#include "playtest/TempFolder.h"

#include <filesystem>
#include <sched.h>

namespace ff::server {
namespace {

using namespace attack;

/// Runs with the calling thread held to its first `count` cores, and gives it back all of them after.
class HeldToCores {
public:
    explicit HeldToCores(int count) {
        sched_getaffinity(0, sizeof m_Allowed, &m_Allowed);
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
            if (CPU_ISSET(cpu, &m_Allowed)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        sched_setaffinity(0, sizeof fewer, &fewer);
    }
    ~HeldToCores() { sched_setaffinity(0, sizeof m_Allowed, &m_Allowed); }
    HeldToCores(const HeldToCores&) = delete;
    HeldToCores& operator=(const HeldToCores&) = delete;

private:
    cpu_set_t m_Allowed{};
};

/// The threads of a server started on `cores` of this machine, once it has answered.
std::size_t ThreadsOnCores(int cores) {
    const TempFolder folder;
    std::optional<ServerProcess> server;
    {
        // The server is started from this thread, and keeps its cores.
        const HeldToCores held(cores);
        server.emplace(
            ServerProcess::Options{.store = "sqlite:" + (folder.Path() / "store").string(), .folder = folder.Path()},
            kStart);
    }
    // Its threads are all there once it answers: it starts them before it takes the first connection.
    RawConnection connection(server->Port());
    connection.Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(connection.Receive().Status(), 200);
    const auto tasks = std::filesystem::directory_iterator(fmt::format("/proc/{}/task", server->Process()));
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(ServerThreads, EachCoreThatTheServerMayRunOnAddsAnIoThreadAndEightWorkersUpToSixteen) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    struct Step {
        int cores;
        std::size_t added;
    };
    // From two cores on, the workers' 16 connections to the store are as many as one server keeps.
    for (const Step step : {Step{1, 9}, Step{2, 1}}) {
        SCOPED_TRACE(step.cores);
        if (CPU_COUNT(&allowed) <= step.cores)
            GTEST_SKIP() << "Needs " << step.cores + 1 << " cores";
        EXPECT_EQ(ThreadsOnCores(step.cores + 1), ThreadsOnCores(step.cores) + step.added);
    }
}

} // namespace
} // namespace ff::server
