// Stands in for the device's notifications. Nothing is shown, but each is kept with its due time, so that
// what counts as scheduled and as delivered is true from one launch to the next.
#pragma once

#include "platform/device/Notifications.h"

#include <cstdint>

namespace ff::host {

class LocalNotifications final : public Notifications {
public:
    LocalNotifications();

    void RequestPermission(NotificationPermissions permissions, StatusReply reply) override;
    void GetPermissionStatus(StatusReply reply) override;
    void Schedule(const Notification& notification, Completion completion) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override;
    void GetScheduled(ListReply reply) override;
    void GetDelivered(ListReply reply) override;
    void RemoveAllDelivered() override;

    std::vector<Notification> Scheduled() const { return Listed(false); }
    std::vector<Notification> Delivered() const { return Listed(true); }

private:
    struct Entry {
        Notification notification;
        std::int64_t dueAt = 0; ///< Seconds since 1970.

        bool IsDelivered() const;
    };

    std::vector<Notification> Listed(bool areDelivered) const;
    void RemoveIf(const std::function<bool(const Entry&)>& matches);
    bool Store() const;

    std::vector<Entry> m_Entries;
};

} // namespace ff::host
