// The typed event bus through which the subsystems talk. Records are queued, and delivered once a frame, in order,
// to the handlers of their exact type. A record that nobody listens for when it is queued is dropped.
//
//     void Till::OnActivated() { CEventManager::ListenWhileActive(this, &Till::OnAddCoin); }
//     void Till::OnAddCoin(const CEventPlayer_AddCoin& event) { ... }
//     CEventManager::QueueEvent(CEventPlayer_AddCoin(price, false));
#pragma once

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/CSingleton.h"
#include "core/events/CEvent.h"

namespace ff {

/// A method bound to a weak target. Two are the same handler when target and method are.
class EventDelegate {
public:
    template <class Target, class Class, std::derived_from<CEvent> Record>
    EventDelegate(Target* target, void (Class::*method)(const Record&))
        : m_RecordType(typeid(Record)), m_Target(target),
          m_Call([target, method](const CEvent& event) { (target->*method)(static_cast<const Record&>(event)); }) {
        static_assert(sizeof method <= sizeof m_Method);
        std::memcpy(m_Method.data(), &method, sizeof method);
    }

    bool operator==(const EventDelegate& other) const {
        return m_Target.Get() == other.m_Target.Get() && m_Method == other.m_Method;
    }

private:
    friend class CEventManager;

    std::type_index m_RecordType;
    Handle<const Tracked> m_Target;
    std::array<char, 2 * sizeof(void*)> m_Method{};
    std::function<void(const CEvent&)> m_Call;
};

class CEventManager final : public CSingleton<CEventManager> {
public:
    template <std::derived_from<CEvent> Record>
    static void QueueEvent(Record event) {
        Queue(std::make_unique<Record>(std::move(event)));
    }

    /// Adding a handler a second time does nothing, and so does removing one that isn't there.
    template <class Target, class Method>
    static void AddListener(Target* target, Method method) {
        Add({target, method});
    }
    template <class Target, class Method>
    static void RemoveListener(Target* target, Method method) {
        Remove({target, method});
    }
    /// For `OnActivated`: adds the handler, and removes it when the component is deactivated.
    template <class Target, class Method>
    static void ListenWhileActive(Target* component, Method method) {
        AddUntilDeactivated(*component, {component, method});
    }

    /// False if the record was dropped.
    bool QueueEventPrivate(std::unique_ptr<CEvent> event);
    void AddListenerPrivate(const EventDelegate& listener);
    void RemoveListenerPrivate(const EventDelegate& listener);
    bool HasListener(const EventDelegate& listener) const;
    /// Calls the record's handlers as they stand now; what they add or remove counts from the next record.
    void OnNotify(const CEvent& event);
    /// Delivers now what is queued, and what its handlers queue, as the frame's drain would.
    void DeliverQueued();
    /// Runs `action` once everything queued so far has been delivered: at the end of the drain under way, or at once.
    static void WhenDelivered(std::function<void()> action);
    void RemoveAll() { m_listeners.clear(); }

    /// Limits each frame's drain. Every record counts as a whole frame's time against the budget.
    bool m_limitQueueProcessing = false;
    /// Seconds of that budget in each frame.
    float m_queueProcessTime = 0;

private:
    using Chain = std::vector<EventDelegate>;

    static void Queue(std::unique_ptr<CEvent> event);
    static void Add(const EventDelegate& listener);
    static void Remove(const EventDelegate& listener);
    static void AddUntilDeactivated(Component& component, const EventDelegate& listener);

    void OnFrame() override;
    Chain LivingHandlers(std::type_index recordType) const;

    void DeliverOne();

    std::deque<std::unique_ptr<CEvent>> m_queueEvent;
    bool m_IsDelivering = false;
    std::vector<std::function<void()>> m_WhenDelivered;
    // A chain is replaced, never changed, so a delivery can hold on to the one it began with.
    std::unordered_map<std::type_index, std::shared_ptr<const Chain>> m_listeners;
};

} // namespace ff
