/*
 * Keeps notifications with their due times in a list, and rewrites a JSON file when the list
 * changes. Nothing marks an entry as delivered: that follows from the clock each time it is asked.
 * Replies are posted to the engine but hold the state at the time of the call, so a later change
 * isn't in them.
 */
#include "host/device/LocalNotifications.h"

#include "host/device/StoredJson.h"
#include "platform/Engine.h"
#include "platform/Numeric.h"
#include "platform/storage/DataFolder.h"

#include <fmt/format.h>

namespace ff::host {
namespace {

constexpr std::string_view kFileName = "notifications.json";

} // namespace

bool LocalNotifications::Entry::IsDelivered() const {
    // An entry due at 1000 is delivered from 1000 on. If the clock is set back, it counts as
    // scheduled again.
    return dueAt <= UnixSeconds();
}

LocalNotifications::LocalNotifications() {
    ReadStoredJson(kFileName, [this](const JsonReader& file) {
        for (const JsonReader& entry : file.Items())
            m_Entries.push_back({{entry["id"].AsString(), entry["title"].AsString(), entry["body"].AsString(),
                                  entry["delay"].AsDouble()},
                                 entry["dueAt"].AsInt64()});
    });
}

void LocalNotifications::RequestPermission(NotificationPermissions, StatusReply reply) {
    GetPermissionStatus(std::move(reply));
}

void LocalNotifications::GetPermissionStatus(StatusReply reply) {
    Engine::Post([reply] { reply("Authorized"); });
}

void LocalNotifications::Schedule(const Notification& notification, Completion completion) {
    // An id has one entry at most, so scheduling it again also takes a delivered one off the list.
    // RemoveIf would write the file here and Store would write it again below.
    std::erase_if(m_Entries, [&](const Entry& entry) { return entry.notification.id == notification.id; });
    m_Entries.push_back({notification, UnixSeconds() + CeilToInt(notification.delaySeconds)});
    // Store runs now, while the capture is made; only its result waits for the engine.
    Engine::Post([completion, isStored = Store()] { completion(isStored ? "" : "It could not be stored."); });
}

void LocalNotifications::Cancel(const std::string& id) {
    // A delivered entry with this id stays until RemoveAllDelivered or a new Schedule takes it
    // out.
    RemoveIf([&](const Entry& entry) { return entry.notification.id == id && !entry.IsDelivered(); });
}

void LocalNotifications::CancelAll() {
    RemoveIf(std::not_fn(&Entry::IsDelivered));
}

void LocalNotifications::GetScheduled(ListReply reply) {
    Engine::Post([reply, list = Scheduled()] { reply(list, {}); });
}

void LocalNotifications::GetDelivered(ListReply reply) {
    Engine::Post([reply, list = Delivered()] { reply(list, {}); });
}

void LocalNotifications::RemoveAllDelivered() {
    RemoveIf(&Entry::IsDelivered);
}

std::vector<Notification> LocalNotifications::Listed(bool areDelivered) const {
    std::vector<Notification> list;
    for (const Entry& entry : m_Entries)
        if (entry.IsDelivered() == areDelivered)
            list.push_back(entry.notification);
    return list;
}

void LocalNotifications::RemoveIf(const std::function<bool(const Entry&)>& matches) {
    if (std::erase_if(m_Entries, matches) > 0)
        Store();
}

bool LocalNotifications::Store() const {
    // Delivered entries are written too, or they would be missing from the list after a restart.
    std::vector<std::string> entries;
    for (const auto& [notification, dueAt] : m_Entries)
        entries.push_back(fmt::format(R"({{"id":{},"title":{},"body":{},"delay":{},"dueAt":{}}})",
                                      JsonText(notification.id), JsonText(notification.title),
                                      JsonText(notification.body), notification.delaySeconds, dueAt));
    return DataFolder::Write(kFileName, fmt::format("[{}]\n", fmt::join(entries, ",\n")));
}

} // namespace ff::host
