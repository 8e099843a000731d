// The analytics service: named events with a few numbers each.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ff {

struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace ff
