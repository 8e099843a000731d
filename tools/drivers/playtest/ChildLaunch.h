// The game's state is static, so a process can launch it once. This gives a launch a process of its own.
#pragma once

#include <functional>
#include <new>
#include <sys/mman.h>
#include <sys/types.h>
#include <type_traits>

namespace ff {

/// The calling process must not have run the game.
class ChildLaunch {
public:
    struct Outcome {
        /// It had no fault, exception, crash or leak, and was not killed.
        bool isClean = false;
        bool wasKilled = false;
    };

    /// Only at an orderly exit does a sanitized build look for leaks, which takes about a second.
    enum class EExit { Abrupt, Orderly };

    /// Starts `launch` at once. It returns whether all went well.
    explicit ChildLaunch(const std::function<bool()>& launch, EExit exit = EExit::Abrupt);
    ChildLaunch(const ChildLaunch&) = delete;
    ChildLaunch& operator=(const ChildLaunch&) = delete;

    Outcome Wait() const;

private:
    pid_t m_Process;
};

/// A plain value that launches and their parent share. What a launch writes to it outlasts a kill.
template <class T>
class SharedValue {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    SharedValue() {
        void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::bad_alloc();
        m_Value = new (memory) T();
    }
    SharedValue(const SharedValue&) = delete;
    SharedValue& operator=(const SharedValue&) = delete;
    ~SharedValue() { munmap(m_Value, sizeof(T)); }

    T& operator*() const { return *m_Value; }
    T* operator->() const { return m_Value; }

private:
    T* m_Value;
};

} // namespace ff
