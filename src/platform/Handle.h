// Weak references. A handle reads as empty once its target is gone, and using an empty one is a fault.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace ff {

namespace detail {

/// A counted share in the flag that says whether a target is alive. Everything runs on one thread.
class Life {
public:
    Life() = default;
    Life(const Life& other) : m_State(other.m_State) {
        if (m_State)
            ++m_State->shares;
    }
    Life(Life&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~Life() {
        if (m_State && --m_State->shares == 0)
            Free();
    }

    static Life Begin();
    void End() { m_State->isAlive = false; }
    bool IsAlive() const { return m_State && m_State->isAlive; }

private:
    struct State {
        int shares = 1;
        bool isAlive = true;
    };
    void Free();

    State* m_State = nullptr;
};

[[noreturn]] void RaiseEmptyHandleFault(const char* where);

} // namespace detail

/// The base of everything a `Handle` can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { m_Life.End(); }

private:
    template <class T>
    friend class Handle;

    detail::Life m_Life = detail::Life::Begin();
};

/// Converts to and from `T*`. A member of this type needs only a forward declaration of `T`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target) {
        if (target)
            m_Life = static_cast<const Tracked*>(target)->m_Life;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Life.IsAlive()) [[unlikely]]
            detail::RaiseEmptyHandleFault(__PRETTY_FUNCTION__);
        return m_Target;
    }

private:
    T* m_Target = nullptr;
    detail::Life m_Life;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(const Tracked* owner, Callback callback) {
    return [guard = Handle<const Tracked>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (guard)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace ff
