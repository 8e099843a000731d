/*
 * Turns each event into one line of JSON, with its parameters as the members of an inner object,
 * and appends it to the log.
 */
#include "host/device/LocalAnalytics.h"

#include "host/device/StoredJson.h"

#include <cmath>
#include <fmt/format.h>

namespace ff::host {

void LocalAnalytics::Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    // JSON has no way to write NaN or infinity, so they become null.
    const auto number = [](auto value) { return std::isfinite(value) ? fmt::to_string(value) : "null"; };
    std::vector<std::string> members;
    for (const AnalyticsParameter& parameter : parameters)
        members.push_back(JsonText(parameter.name) + ':' + std::visit(number, parameter.value));
    m_Log.Append(fmt::format(R"({{"time":{},"event":{},"parameters":{{{}}}}})", UnixSeconds(), JsonText(eventName),
                             fmt::join(members, ",")));
}

} // namespace ff::host
