// Stands in for the crash reporter: each of the engine's faults that passes the game's hook is a line of
// JSON in the data folder, and goes no further.
#pragma once

#include "host/device/BoundedLog.h"
#include "platform/device/CrashReporter.h"

namespace ff::host {

class LocalCrashReporter final : public CrashReporter {
public:
    static constexpr const char* kFileName = "crash-reports.jsonl";

    LocalCrashReporter();
    ~LocalCrashReporter() override;

    void Start(CrashReporterOptions options) override { m_Options = std::move(options); }
    void Report(CrashReport report) override;

private:
    std::optional<CrashReporterOptions> m_Options;
    BoundedLog m_Log{kFileName};
};

} // namespace ff::host
