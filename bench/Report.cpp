/*
 * Prints the lines of the table, either directly or for the timed benchmarks. ReportAs leaves a
 * label and a budget in the benchmark's state, and the reporter that RunTimed installs reads both
 * from the finished run. So every timed benchmark must call ReportAs, or looking up its budget
 * throws.
 */
#include "Report.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fmt/format.h>

namespace ff {
namespace {

constexpr const char* kBudgetCounter = "budget";

class TableReporter : public benchmark::BenchmarkReporter {
public:
    // Printing nothing leaves out the library's header. Returning false would keep the benchmarks
    // from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The time is the sum over all iterations, in seconds: 0.5 s over 500 iterations is
            // reported as 1 ms.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            Report(run.report_label, seconds * 1000, "ms", run.counters.at(kBudgetCounter).value);
        }
    }
};

} // namespace

void Report(std::string_view what, double value, std::string_view unit, std::optional<double> budget) {
    // Smaller values get more decimals: 250.4 prints as 250, 12.34 as 12.3, 0.5 as 0.50 and 0.045
    // as 0.045. Negative ones get three unless whole.
    const int decimals = value == std::floor(value) || value >= 100 ? 0 : value >= 10 ? 1 : value >= 0.1 ? 2 : 3;
    fmt::print("  {:<62}{:>8.{}f} {:<2}", what, value, decimals, unit);
    if (budget)
        fmt::print("  budget {:>5} {:<2}  {}", *budget, unit, value <= *budget ? "ok" : "MISSED");
    fmt::print("\n");
    // Into a pipe, the line would otherwise wait in the buffer during the next long measurement.
    std::fflush(stdout);
}

void ReportAtLeast(std::string_view what, double value, std::string_view unit, double goal) {
    // A goal under 10 is a ratio, and its tenths count.
    const int decimals = goal < 10 ? 2 : 0;
    fmt::print("  {:<62}{:>8.{}f} {:<2}  goal {:>5} {:<2}  {}\n", what, value, decimals, unit, goal, unit,
               value >= goal ? "ok" : "MISSED");
    std::fflush(stdout);
}

void ReportAs(benchmark::State& state, const std::string& what, double budgetMilliseconds) {
    state.SetLabel(what);
    state.counters[kBudgetCounter] = budgetMilliseconds;
}

void RunTimed(const std::string& pattern) {
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, pattern);
}

} // namespace ff
