/*
 * Gives the crash reporter a filter to run before it sends a report: an empty result drops the
 * report, otherwise it goes out without the server's name.
 */
#include "services/analytics/SentryOptionsConfiguration.h"

#include "platform/device/CrashReporter.h"

#include <string_view>

namespace ff {
namespace {

constexpr std::string_view kHarmlessError = "java.lang.NoSuchMethodError: no static method with name='ActivateApp'";

std::optional<CrashReport> Filter(CrashReport report) {
    // Not every report has a message, so that is checked first; the known text may stand anywhere
    // in it.
    if (report.exceptionMessage && report.exceptionMessage->find(kHarmlessError) != std::string::npos)
        return std::nullopt;
    report.serverName.clear();
    return report;
}

} // namespace

void SentryOptionsConfiguration::Configure(CrashReporterOptions& options) {
    options.beforeSend = Filter;
}

} // namespace ff
