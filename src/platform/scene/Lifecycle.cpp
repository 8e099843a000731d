/*
 * Runs component hooks by comparing the state a component should be in with the state it was last
 * brought to. Changes to flags lead to Settle, which wakes or sleeps components; waking hands out
 * tickets, which RunFirstFrames and Run later work through. Sleeping only makes tickets lapse, so
 * hooks can change the scene while a list is being walked. Destroyed objects are hidden first and
 * stay allocated until FreeDestroyed.
 */
#include "platform/scene/Lifecycle.h"

#include <array>

#include "platform/Fault.h"
#include "platform/scene/RoutineRunner.h"

namespace ff {

namespace {

/// A component's place on a hook's list. It lapses when the component sleeps; waking takes a new one.
struct Ticket {
    Handle<Component> component;
    // The component's count when it woke. Sleep raises that count, so a ticket from an earlier
    // waking no longer matches.
    unsigned awakening;
};

List<SceneObject*> g_Roots;
std::vector<Ticket> g_Newcomers;
std::array<std::vector<Ticket>, static_cast<int>(EHook::Count)> g_Hooked;
std::vector<Handle<SceneObject>> g_Destroyed;
bool g_IsBuilding = false;
bool g_IsReloadRequested = false;

constexpr unsigned Bit(EHook hook) {
    return 1u << static_cast<int>(hook);
}

/// As `Faults::Contain`, and says whose hook it was.
template <class Hook>
void Call(Component& component, Hook&& hook) {
    // A standard exception from one hook is reported and the remaining hooks still run. The path
    // can be read afterwards because Destroy does not free the object at once.
    try {
        hook();
    } catch (const std::exception& error) {
        Faults::Report(std::string(error.what()) + " (in " + component.Object().Path() + ")");
    }
}

void Enlist(const Ticket& ticket, unsigned unusedHooks, std::initializer_list<EHook> hooks) {
    for (const EHook hook : hooks)
        if (!(unusedHooks & Bit(hook)))
            g_Hooked[static_cast<int>(hook)].push_back(ticket);
}

} // namespace

List<SceneObject*>& Lifecycle::Roots() {
    return g_Roots;
}

void Lifecycle::Settle(Component& component) {
    // During a build nothing is settled; BuildThenWake catches up on all components afterwards.
    if (g_IsBuilding)
        return;
    const SceneObject& object = component.Object();
    if (object.IsShown() && !component.m_IsCreated) {
        // Set before the hook, so that a nested Settle from inside OnCreated doesn't create the
        // component again.
        component.m_IsCreated = true;
        Call(component, [&] { component.OnCreated(); });
    }
    // Worked out after OnCreated, which may itself have hidden the object or disabled the
    // component.
    const bool shouldBeAwake = object.IsShown() && component.m_IsEnabled;
    if (shouldBeAwake && !component.m_IsAwake)
        Wake(component);
    else if (!shouldBeAwake && component.m_IsAwake)
        Sleep(component);
}

void Lifecycle::Wake(Component& component) {
    component.m_IsAwake = true;
    // If OnActivated puts the component back to sleep, the count moves on and this ticket lapses.
    const Ticket ticket{component, component.m_Awakening};
    // What only affects the look starts in this very frame; game hooks wait for the first-frame step.
    g_Newcomers.push_back(ticket);
    Enlist(ticket, component.m_UnusedHooks, {EHook::Animate, EHook::Layout, EHook::BeforeDraw});
    Call(component, [&] { component.OnActivated(); });
}

void Lifecycle::Sleep(Component& component) {
    component.m_IsAwake = false;
    ++component.m_Awakening;
    // The list is taken out before it is walked, so a clean-up that registers another leaves it
    // for the next deactivation. Clean-ups come before OnDeactivated.
    for (const auto& cleanUp : std::exchange(component.m_CleanUps, {}))
        Call(component, cleanUp);
    Call(component, [&] { component.OnDeactivated(); });
}

void Lifecycle::UpdateShown(SceneObject& object, Components& changed) {
    // The parent's flag is already up to date here, as the walk goes from the top down.
    const bool isShown = object.m_IsActive && !object.m_IsDestroyed && (!object.m_Parent || object.m_Parent->m_IsShown);
    // If this object's state stays the same, nothing below it can change through it, so the branch
    // is left alone.
    if (isShown == object.m_IsShown)
        return;
    object.m_IsShown = isShown;
    object.Changed();
    if (object.m_Parent)
        object.m_Parent->Changed();
    for (const auto& component : object.m_Components) {
        // Hiding ends routines here, whereas disabling a component goes through Settle alone and
        // leaves them running.
        if (!isShown)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (SceneObject* child : object.m_Children)
        UpdateShown(*child, changed);
}

void Lifecycle::Settle(SceneObject& branch) {
    // Every flag is right before the first hook runs, as hooks may look around and change the scene.
    Components changed;
    UpdateShown(branch, changed);
    SettleEach(changed);
}

void Lifecycle::SettleEach(const Components& components) {
    // Each component is judged by its state at its turn. One that an earlier hook has changed back
    // gets no hook, and one that is gone is skipped.
    for (const auto& component : components)
        if (component)
            Settle(*component);
}

// A snapshot of handles, so hooks called while walking it may add or remove components.
Lifecycle::Components Lifecycle::AllComponents() {
    Components all;
    for (SceneObject* root : g_Roots)
        root->VisitComponents([&](Component& component) { all.emplace_back(component); });
    return all;
}

void Lifecycle::RunFirstFrames() {
    // Hooks may wake more components; those have their first frame in this step too.
    for (std::size_t i = 0; i < g_Newcomers.size(); ++i) {
        const Ticket ticket = g_Newcomers[i]; // NOLINT(performance-unnecessary-copy-initialization): the list grows
        Component* component = ticket.component;
        if (!component || component->m_Awakening != ticket.awakening)
            continue;
        // A component that wakes again joins the lists once more, but doesn't get a second first
        // frame.
        if (!std::exchange(component->m_HadFirstFrame, true))
            Call(*component, [&] { component->OnFirstFrame(); });
        Enlist(ticket, component->m_UnusedHooks, {EHook::FixedStep, EHook::Frame});
    }
    g_Newcomers.clear();

    // A game that is never drawn must not hoard lapsed tickets.
    auto& drawing = g_Hooked[static_cast<int>(EHook::BeforeDraw)];
    // Clearing out once the list is over half full keeps the cost per ticket low. If 10 tickets
    // remain, the capacity is at least 30, so the next clearing waits for a 16th.
    if (drawing.size() * 2 > drawing.capacity()) {
        std::erase_if(drawing, [](const Ticket& ticket) {
            return !ticket.component || ticket.component->m_Awakening != ticket.awakening;
        });
        drawing.reserve(drawing.size() * 3);
    }
}

void Lifecycle::Run(EHook hook) {
    // Indexed by EHook, so the order must match the enum. Calls through these pointers still reach
    // the overrides.
    static constexpr std::array kMethods{&Component::OnFixedStep, &Component::OnFrame, &Component::OnAnimate,
                                         &Component::OnLayout, &Component::OnBeforeDraw};
    const auto method = kMethods[static_cast<int>(hook)];
    auto& tickets = g_Hooked[static_cast<int>(hook)];

    // Live tickets are moved forward in place and keep their order: with A, B, C and B lapsed, C
    // moves to slot 1 and the size becomes 2.
    std::size_t kept = 0;
    // Indices and a fresh size each time, because a hook that wakes a component can grow this very
    // list. The new ticket then has its turn in the same pass.
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        Component* component = tickets[i].component;
        if (!component || component->m_Awakening != tickets[i].awakening)
            continue;
        Call(*component, [&] { (component->*method)(); });
        // The default body has just set this bit, so the ticket is not kept.
        if (component->m_UnusedHooks & Bit(hook))
            continue;
        if (kept != i)
            tickets[kept] = std::move(tickets[i]);
        ++kept;
    }
    tickets.resize(kept);
}

void Lifecycle::MarkUnused(Component& component, EHook hook) {
    component.m_UnusedHooks |= Bit(hook);
}

void Lifecycle::AnnouncePause(bool isPaused) {
    for (const auto& component : AllComponents())
        if (component && component->m_IsAwake)
            Call(*component, [&] { component->OnApplicationPause(isPaused); });
}

void Lifecycle::AnnounceQuit() {
    for (const auto& component : AllComponents())
        if (component && component->m_IsAwake)
            Call(*component, [&] { component->OnApplicationQuit(); });
}

void Lifecycle::Destroy(SceneObject& object) {
    // A second call does nothing, so an object is queued for freeing once.
    if (std::exchange(object.m_IsDestroyed, true))
        return;
    g_Destroyed.emplace_back(object);
    Settle(object);
}

void Lifecycle::FreeDestroyed() {
    // OnDestroyed may destroy further objects. They land on the emptied list and are taken by the
    // next round.
    while (!g_Destroyed.empty()) {
        // All of a batch say goodbye before any of it is freed.
        const auto batch = std::exchange(g_Destroyed, {});
        for (const auto& object : batch) {
            if (!object)
                continue;
            // Clearing the created flag keeps OnDestroyed to one call, even when an object and its
            // ancestor are in the same batch.
            for (const auto& component : object->GetAllBelow<Component>())
                if (std::exchange(component->m_IsCreated, false))
                    Call(*component, [&] { component->OnDestroyed(); });
        }
        for (const auto& object : batch) {
            if (!object)
                continue;
            // Taken off its siblings' list before the delete, so that no dangling pointer stays
            // there.
            std::erase(object->Siblings(), object.Get());
            if (SceneObject* parent = object->Parent())
                parent->Changed();
            delete object.Get();
        }
    }
}

void Lifecycle::RequestReload() {
    g_IsReloadRequested = true;
}

bool Lifecycle::TakeReloadRequest() {
    // Reading clears the request, so several requests before one read lead to a single reload.
    return std::exchange(g_IsReloadRequested, false);
}

void Lifecycle::BuildThenWake(const std::function<void()>& build) {
    struct HoldHooks {
        HoldHooks() { g_IsBuilding = true; }
        ~HoldHooks() { g_IsBuilding = false; }
    };
    if (build) {
        // The hold must end before SettleEach, which would otherwise do nothing. Its destructor
        // also lifts it when build throws.
        const HoldHooks hold;
        build();
    }
    SettleEach(AllComponents());
}

void Lifecycle::UnloadScene() {
    // Walks a copy, because the hooks that Destroy sets off may change the list of roots.
    for (SceneObject* root : List<SceneObject*>(g_Roots))
        if (!root->m_IsKept)
            Destroy(*root);
    FreeDestroyed();
}

void Lifecycle::FreeEverything() {
    // Deletes the roots directly instead of through Destroy, so this function calls no
    // OnDeactivated or OnDestroyed itself.
    for (SceneObject* root : std::exchange(g_Roots, {}))
        delete root;
    g_Newcomers.clear();
    g_Hooked = {};
    g_Destroyed.clear();
    g_IsReloadRequested = false;
}

} // namespace ff
