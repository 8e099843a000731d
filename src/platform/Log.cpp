/*
 * Filters lines by level, then formats them for the sink or for standard error. The threshold and
 * the sink are shared by the whole process.
 */
#include "platform/Log.h"

#include <cstdio>

namespace ff {

namespace {
ELogLevel g_Threshold = ELogLevel::Info;
std::function<void(ELogLevel, std::string_view)> g_Sink;
} // namespace

void Log::SetThreshold(ELogLevel level) {
    g_Threshold = level;
}

void Log::SetSink(std::function<void(ELogLevel, std::string_view)> sink) {
    g_Sink = std::move(sink);
}

void Log::WriteFormatted(ELogLevel level, fmt::string_view format, fmt::format_args values) {
    // Relies on the levels being declared in rising order. A dropped line is never formatted.
    if (level < g_Threshold)
        return;
    const std::string line = fmt::vformat(format, values);
    if (g_Sink) {
        g_Sink(level, line);
        return;
    }
    const char* prefix = level == ELogLevel::Error ? "error: " : (level == ELogLevel::Warning ? "warning: " : "");
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

} // namespace ff
