// The crash reporter. Every fault of the engine becomes a report, which the game may change or drop.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ff {

struct CrashReport {
    std::optional<std::string> exceptionMessage;
    std::string serverName; ///< The name of the machine that the report comes from.
};

struct CrashReporterOptions {
    /// Returns the report to send, or nothing to drop it.
    std::function<std::optional<CrashReport>(CrashReport)> beforeSend;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Reports made before this are dropped, so that none gets past the hook.
    virtual void Start(CrashReporterOptions options) = 0;
    virtual void Report(CrashReport report) = 0;
};

} // namespace ff
