// Local notifications: messages that the device shows at a set time while the game is closed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ff {

struct Notification {
    std::string id;
    std::string title;
    std::string body;
    double delaySeconds = 0; ///< From the moment of scheduling. It is shown once.
};

struct NotificationPermissions {
    bool badge = false;
    bool sound = false;
    bool alert = false;
    bool explainFirst = false; ///< Say why before the device's own question is asked.
};

/// Callbacks come on the frame loop, in a later frame. An empty `error` means that there was none.
class Notifications {
public:
    using StatusReply = std::function<void(const std::string& status)>;
    using Completion = std::function<void(const std::string& error)>;
    using ListReply = std::function<void(const std::vector<Notification>& notifications, const std::string& error)>;

    virtual ~Notifications() = default;

    virtual void RequestPermission(NotificationPermissions permissions, StatusReply reply) = 0;
    virtual void GetPermissionStatus(StatusReply reply) = 0;

    /// Replaces a scheduled notification of the same id.
    virtual void Schedule(const Notification& notification, Completion completion) = 0;
    virtual void Cancel(const std::string& id) = 0;
    virtual void CancelAll() = 0;

    virtual void GetScheduled(ListReply reply) = 0;
    virtual void GetDelivered(ListReply reply) = 0;
    virtual void RemoveAllDelivered() = 0;
};

} // namespace ff
