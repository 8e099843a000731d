/*
 * Logs the engine's faults and direct reports by the same path, as lines of JSON. The observer
 * holds this object's address, so the destructor takes it away again.
 */
#include "host/device/LocalCrashReporter.h"

#include "host/device/StoredJson.h"
#include "platform/Application.h"
#include "platform/Fault.h"

#include <fmt/format.h>
#include <sys/utsname.h>

namespace ff::host {
namespace {

std::string MachineName() {
    utsname system{};
    return ::uname(&system) == 0 ? system.nodename : "";
}

} // namespace

LocalCrashReporter::LocalCrashReporter() {
    Faults::SetObserver([this](const std::string& what) { Report({what, MachineName()}); });
}

LocalCrashReporter::~LocalCrashReporter() {
    Faults::SetObserver({});
}

void LocalCrashReporter::Report(CrashReport report) {
    // Reports that come before Start are dropped.
    if (!m_Options)
        return;
    // The hook may change a report or hold it back by returning nothing; what it returns is what
    // gets written.
    const std::optional<CrashReport> sent = m_Options->beforeSend ? m_Options->beforeSend(report) : report;
    if (sent)
        m_Log.Append(fmt::format(R"({{"time":{},"version":{},"server":{},"exception":{}}})", UnixSeconds(),
                                 JsonText(Application::Version()), JsonText(sent->serverName),
                                 sent->exceptionMessage ? JsonText(*sent->exceptionMessage) : "null"));
}

} // namespace ff::host
