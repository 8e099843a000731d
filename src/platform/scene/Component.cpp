/*
 * Passes a component's requests on to Lifecycle and RoutineRunner. The default bodies of the
 * repeating hooks report themselves as unused, so that Lifecycle stops calling them.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Lifecycle.h"
#include "platform/scene/RoutineRunner.h"

namespace ff {

namespace {

// The action is taken by value, so the coroutine's frame keeps it alive during the wait.
Routine WaitThen(float seconds, std::function<void()> action) {
    co_await Wait(seconds);
    action();
}

} // namespace

void Component::SetEnabled(bool isEnabled) {
    // Setting the same value again does nothing, so no hook runs twice for it.
    if (std::exchange(m_IsEnabled, isEnabled) != isEnabled)
        Lifecycle::Settle(*this);
}

RoutineId Component::Start(Routine routine) {
    return RoutineRunner::Start(*this, std::move(routine));
}

RoutineId Component::After(float seconds, std::function<void()> action) {
    return Start(WaitThen(seconds, std::move(action)));
}

void Component::Stop(RoutineId routine) {
    RoutineRunner::Stop(*this, routine);
}

void Component::StopAllRoutines() {
    RoutineRunner::StopAll(*this);
}

void Component::WhenDeactivated(std::function<void()> cleanUp) {
    m_CleanUps.push_back(std::move(cleanUp));
}

void Component::OnFixedStep() {
    // Without an override this runs once at most: the mark makes Lifecycle::Run drop the ticket,
    // and later wakings take none for this hook.
    Lifecycle::MarkUnused(*this, EHook::FixedStep);
}

void Component::OnFrame() {
    Lifecycle::MarkUnused(*this, EHook::Frame);
}

void Component::OnAnimate() {
    Lifecycle::MarkUnused(*this, EHook::Animate);
}

void Component::OnLayout() {
    Lifecycle::MarkUnused(*this, EHook::Layout);
}

void Component::OnBeforeDraw() {
    Lifecycle::MarkUnused(*this, EHook::BeforeDraw);
}

} // namespace ff
