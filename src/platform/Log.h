// The log: one line for each call, on standard error unless a sink is set.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace ff {

enum class ELogLevel { Info, Warning, Error };

class Log {
public:
    template <class... Values>
    static void Info(fmt::format_string<Values...> format, Values&&... values) {
        WriteFormatted(ELogLevel::Info, format, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void Warning(fmt::format_string<Values...> format, Values&&... values) {
        WriteFormatted(ELogLevel::Warning, format, fmt::make_format_args(values...));
    }
    template <class... Values>
    static void Error(fmt::format_string<Values...> format, Values&&... values) {
        WriteFormatted(ELogLevel::Error, format, fmt::make_format_args(values...));
    }

    /// Lines below this level are dropped. At first none is.
    static void SetThreshold(ELogLevel level);
    /// An empty sink restores standard error.
    static void SetSink(std::function<void(ELogLevel, std::string_view)> sink);

private:
    static void WriteFormatted(ELogLevel level, fmt::string_view format, fmt::format_args values);
};

} // namespace ff
