/*
 * Keeps started coroutines in one static list and drives them by the frame clock. Start runs a
 * routine at once up to its first wait, and ResumeDue continues it once that wait has passed.
 * Stopping only sets a flag; the last step of ResumeDue destroys flagged entries and those whose
 * owner no longer exists.
 */
#include "platform/scene/RoutineRunner.h"

#include "platform/Fault.h"
#include "platform/Time.h"
#include "platform/scene/SceneObject.h"

namespace ff {

namespace {
// Frame times are rounded floats: without some slack, a wait of six frames' length could take seven.
constexpr double kSlack = 1e-6;
} // namespace

// An entry that is over is only flagged, as its routine may be running at that moment; `ResumeDue` frees it.
struct RoutineRunner::Entry {
    RoutineId id;
    Handle<Component> owner;
    Routine routine;
    double dueAt = 0;
    int waitingSinceFrame = 0;
    bool isOver = false;
};

std::vector<std::unique_ptr<RoutineRunner::Entry>>& RoutineRunner::Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    static std::uint64_t lastId = 0;
    if (!owner.Object().IsShown())
        return RoutineId::None;
    const RoutineId id{++lastId};
    // Counted before the first stretch runs, as that stretch may itself lead to StopAll, which
    // does nothing at a count of zero.
    ++owner.m_RoutineCount;
    Resume(*Entries().emplace_back(new Entry{id, owner, std::move(routine)}));
    return id;
}

void RoutineRunner::Resume(Entry& entry) {
    Routine::Frame frame = entry.routine.m_Frame;
    frame.resume();
    // Or-ed in, so that a stop requested while the routine ran is kept.
    entry.isOver |= frame.done();
    // A wait of 2 seconds begun at 10 is due at 11.999999.
    entry.dueAt = Time::Now() + frame.promise().secondsToWait - kSlack;
    entry.waitingSinceFrame = Time::FrameCount();
    if (const std::exception_ptr error = frame.promise().error)
        Faults::Contain([&] { std::rethrow_exception(error); });
}

void RoutineRunner::Stop(const Component& owner, RoutineId id) {
    for (const auto& entry : Entries())
        entry->isOver |= entry->id == id && entry->owner.Get() == &owner;
}

void RoutineRunner::StopAll(const Component& owner) {
    if (owner.m_RoutineCount == 0)
        return;
    for (const auto& entry : Entries())
        entry->isOver |= entry->owner.Get() == &owner;
}

void RoutineRunner::ResumeDue() {
    auto& entries = Entries();
    // By index, as a resumed routine may start others and so grow the list. Those have already run
    // in this frame, and waitingSinceFrame holds them back until a later one.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        if (!entry.isOver && entry.owner && entry.waitingSinceFrame != Time::FrameCount() && entry.dueAt <= Time::Now())
            Resume(entry);
    }
    std::erase_if(entries, [](const auto& entry) {
        if (entry->isOver && entry->owner)
            --entry->owner->m_RoutineCount;
        return entry->isOver || !entry->owner;
    });
}

void RoutineRunner::Clear() {
    Entries().clear();
}

} // namespace ff
