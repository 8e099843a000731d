// Stands in for the analytics service: each event is a line of JSON in the data folder, and goes no further.
#pragma once

#include "host/device/BoundedLog.h"
#include "platform/device/Analytics.h"

namespace ff::host {

class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    void Send(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) override;

private:
    BoundedLog m_Log{kFileName};
};

} // namespace ff::host
