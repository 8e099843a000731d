// The table that the benchmarks print: one figure a line, beside its budget.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace benchmark {
class State;
}

namespace ff {

/// A figure without a budget is for information.
void Report(std::string_view what, double value, std::string_view unit, std::optional<double> budget = {});
/// A figure that should reach its goal, such as calls a second.
void ReportAtLeast(std::string_view what, double value, std::string_view unit, double goal);

/// Says how the time of one iteration is to be reported.
void ReportAs(benchmark::State& state, const std::string& what, double budgetMilliseconds);
/// Runs and reports the registered benchmarks whose names match.
void RunTimed(const std::string& pattern);

class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - m_Start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start = Clock::now();
};

} // namespace ff
