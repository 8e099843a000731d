/*
 * Joins a queue of records to chains of handlers, one chain per exact record type. The static
 * calls forward to the single instance and skip it once the game is quitting. Each frame drains
 * the queue through `DeliverOne` and `OnNotify`, then runs the actions that `WhenDelivered` put
 * off. Nothing here takes a lock, so calls have to come from one thread.
 */
#include "core/events/CEventManager.h"

#include <algorithm>
#include <utility>

#include "platform/Fault.h"
#include "platform/Time.h"

namespace ff {

void CEventManager::Queue(std::unique_ptr<CEvent> event) {
    if (!IsQuitting())
        Instance()->QueueEventPrivate(std::move(event));
}

void CEventManager::Add(const EventDelegate& listener) {
    if (!IsQuitting())
        Instance()->AddListenerPrivate(listener);
}

void CEventManager::Remove(const EventDelegate& listener) {
    if (!IsQuitting())
        Instance()->RemoveListenerPrivate(listener);
}

void CEventManager::AddUntilDeactivated(Component& component, const EventDelegate& listener) {
    Add(listener);
    component.WhenDeactivated([listener] { Remove(listener); });
}

bool CEventManager::QueueEventPrivate(std::unique_ptr<CEvent> event) {
    const CEvent& record = *event;
    const auto chain = m_listeners.find(typeid(record));
    const auto isAlive = [](const EventDelegate& listener) { return listener.m_Target != nullptr; };
    // A chain may be empty or hold only dead targets, and both count as nobody listening.
    if (chain == m_listeners.end() || std::none_of(chain->second->begin(), chain->second->end(), isAlive))
        return false;
    m_queueEvent.push_back(std::move(event));
    return true;
}

CEventManager::Chain CEventManager::LivingHandlers(std::type_index recordType) const {
    const auto found = m_listeners.find(recordType);
    Chain chain = found != m_listeners.end() ? *found->second : Chain{};
    std::erase_if(chain, [](const EventDelegate& listener) { return !listener.m_Target; });
    return chain;
}

bool CEventManager::HasListener(const EventDelegate& listener) const {
    const auto found = m_listeners.find(listener.m_RecordType);
    return found != m_listeners.end() && std::count(found->second->begin(), found->second->end(), listener) > 0;
}

void CEventManager::AddListenerPrivate(const EventDelegate& listener) {
    if (HasListener(listener))
        return;
    // Works on a copy without the dead handlers, so chains are also tidied whenever one is added
    // or removed.
    Chain chain = LivingHandlers(listener.m_RecordType);
    chain.push_back(listener);
    m_listeners[listener.m_RecordType] = std::make_shared<const Chain>(std::move(chain));
}

void CEventManager::RemoveListenerPrivate(const EventDelegate& listener) {
    if (!HasListener(listener))
        return;
    Chain chain = LivingHandlers(listener.m_RecordType);
    std::erase(chain, listener);
    m_listeners[listener.m_RecordType] = std::make_shared<const Chain>(std::move(chain));
}

void CEventManager::OnNotify(const CEvent& event) {
    const auto found = m_listeners.find(typeid(event));
    if (found == m_listeners.end())
        return;
    // Holds the chain while handlers run: one that adds or removes a listener replaces the map's
    // pointer, which could otherwise free the vector under this loop.
    const std::shared_ptr<const Chain> chain = found->second;
    for (const EventDelegate& listener : *chain)
        if (listener.m_Target)
            Faults::Contain([&] { listener.m_Call(event); });
}

void CEventManager::DeliverOne() {
    const std::unique_ptr<CEvent> event = std::move(m_queueEvent.front());
    // Popped before the handlers run, so a nested `DeliverQueued` can't meet this record again.
    m_queueEvent.pop_front();
    OnNotify(*event);
}

void CEventManager::DeliverQueued() {
    while (!m_queueEvent.empty())
        DeliverOne();
}

void CEventManager::WhenDelivered(std::function<void()> action) {
    if (IsQuitting())
        return action();
    CEventManager& bus = *Instance();
    if (bus.m_IsDelivering)
        return bus.m_WhenDelivered.push_back(std::move(action));
    bus.DeliverQueued();
    action();
}

void CEventManager::OnFrame() {
    m_IsDelivering = true;
    float spent = 0;
    // With a budget of 0.03 and a frame of 0.02 seconds, `spent` reads 0, 0.02, 0.04: two records
    // go out. A budget of 0 still lets one through.
    while (!m_queueEvent.empty() && (!m_limitQueueProcessing || spent <= m_queueProcessTime)) {
        DeliverOne();
        spent += Time::Delta();
    }
    // What waits for the drain sees all that came before it, whatever the budget.
    while (!m_WhenDelivered.empty()) {
        DeliverQueued();
        // The list is emptied first because an action may call `WhenDelivered` again; its addition
        // lands in the new list and gets another round.
        for (const auto& action : std::exchange(m_WhenDelivered, {}))
            Faults::Contain(action);
    }
    m_IsDelivering = false;
}

} // namespace ff
