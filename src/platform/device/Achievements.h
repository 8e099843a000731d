// The achievements of the player who is signed in to the device's game services.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ff {

struct Achievement {
    static constexpr double kCompletePercent = 100;

    std::string id;
    double percent = 0;

    bool IsCompleted() const { return percent >= kCompletePercent; }
};

/// Callbacks come on the frame loop, in a later frame. An empty `error` means that there was none.
class Achievements {
public:
    using ListReply = std::function<void(const std::vector<Achievement>& achievements, const std::string& error)>;
    using Completion = std::function<void(const std::string& error)>;

    virtual ~Achievements() = default;

    /// Answers with one record for each id, in their order.
    virtual void Load(const std::vector<std::string>& ids, ListReply reply) = 0;
    /// Progress never goes down, and stops at 100.
    virtual void ReportProgress(const std::string& id, double percent, Completion completion) = 0;
};

} // namespace ff
