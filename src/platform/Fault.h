// Faults: exceptions that leave game code. They are logged, counted and reported, and the frame goes on.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ff {

/// Throws a `std::logic_error`; for states that only a programming error can reach.
[[noreturn]] void RaiseFault(std::string_view what);

class Faults {
public:
    /// Runs `action`, and turns an exception into a reported fault.
    template <class Action>
    static void Contain(Action&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }

    static void Report(const std::string& what);
    static int Count();
    /// Sets who is told of each fault after it has been logged: the crash reporter.
    static void SetObserver(std::function<void(const std::string&)> observer);
};

} // namespace ff
