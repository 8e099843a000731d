// Inside the engine: keeps the waiting routines, and resumes them in the order in which they were started.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace ff {

class RoutineRunner {
public:
    static RoutineId Start(Component& owner, Routine routine);
    static void Stop(const Component& owner, RoutineId id);
    static void StopAll(const Component& owner);
    static void ResumeDue();
    static void Clear();

private:
    struct Entry;
    static std::vector<std::unique_ptr<Entry>>& Entries();
    static void Resume(Entry& entry);
};

} // namespace ff
