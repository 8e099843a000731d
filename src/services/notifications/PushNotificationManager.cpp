/*
 * Schedules and cancels fixed reminders through the device's notification service. The public
 * functions pass a constant reminder to shared helpers, which do nothing when no service is
 * available. A static flag records that permission was asked for, not that it was granted;
 * scheduling without it asks instead, and cancelling everything clears it. When the game data has
 * loaded, pending reminders are logged before GameLife resets them, and delivered ones are logged
 * and removed.
 */
#include "services/notifications/PushNotificationManager.h"

#include "core/events/AppEvents.h"
#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Service.h"
#include "platform/device/Notifications.h"
#include "services/RequestLog.h"

namespace ff {
namespace {

struct Reminder {
    // Scheduling and cancelling meet through this id, so it must differ between reminders.
    const char* id;
    const char* title;
    const char* body;
    // Added to the delay the caller gives.
    double extraSeconds;
    const char* logLabel;
};

constexpr Reminder kNextDay{"notif_nextday", "Card Shop Is Closed.", "Tap to reopen now.", 60,
                            "PushNotiNextDay timeTillNextDay"};
constexpr Reminder kNextSeason{"notif_nextseason", "Shop Needs Restocking!", "Customers are looking for card packs.",
                               60, "PushNotiNextSeason timeTillNextSeason"};
constexpr Reminder kLongTimeOffline{"notif_longtimeOffline", "Shop Item Sold Out!", "Restock your card shop now.", 0,
                                    "PushLongTimeOffline waitTime"};

/// The device's service, once the tutorial is finished.
Notifications* Available() {
    // Null stands for both cases, no service and an unfinished tutorial, so one null check in the
    // caller covers them.
    return CPlayerData::m_HasFinishedTutorial ? Service<Notifications>::Find() : nullptr;
}

void Schedule(const Reminder& reminder, std::int64_t seconds) {
    Notifications* service = Available();
    // The permission check stands last because it has a side effect: it may ask the player.
    // Someone who turned notifications off is therefore not asked from here.
    if (!service || !CPlayerData::m_EnablePushNotification || !PushNotificationManager::CheckRegisteredPush())
        return;
    // With 3600 seconds, the next-day reminder comes after 3660 and the long-absence one after
    // 3600.
    const double delay = static_cast<double>(seconds) + reminder.extraSeconds;
    Log::Info("{} {}", reminder.logLabel, delay);
    service->Schedule({reminder.id, reminder.title, reminder.body, delay},
                      [](const std::string& error) { LogRequestResult("to schedule notification", error); });
}

// Unlike Schedule, this ignores the player's setting and the permission flag, so a reminder can
// still be withdrawn after notifications were turned off.
void Cancel(const Reminder& reminder) {
    if (Notifications* service = Available())
        service->Cancel(reminder.id);
}

void LogList(std::string_view what, const std::vector<Notification>& notifications, std::string_view idToRepeat = {}) {
    Log::Info("Total notifications {}: {}", what, notifications.size());
    Log::Info("Below are the notifications:");
    for (int position = 0; const Notification& notification : notifications) {
        Log::Info("[{0}]: {1} \"{2}\"", position++, notification.id, notification.title);
        if (notification.id == idToRepeat)
            Log::Info("{}", notification.id);
    }
}

} // namespace

void PushNotificationManager::RegisterNotification() {
    Notifications* service = Available();
    if (!service || m_RegisteredPush)
        return;
    // Set before the answer arrives, so that calls in the meantime don't ask again. A refusal
    // leaves it set as well.
    m_RegisteredPush = true;
    service->RequestPermission({.badge = true, .sound = true, .alert = true, .explainFirst = true},
                               [](const std::string& status) {
                                   Log::Info("Request for access finished.");
                                   Log::Info("Notification access status: {}", status);
                               });
    service->GetPermissionStatus([](const std::string& status) { Log::Info("Permission status : {}", status); });
}

// The call that has to ask returns false, so Schedule drops that reminder. A later call can go
// through.
bool PushNotificationManager::CheckRegisteredPush() {
    if (m_RegisteredPush)
        return true;
    RegisterNotification();
    return false;
}

void PushNotificationManager::PushNotiNextDay(std::int64_t seconds) {
    Schedule(kNextDay, seconds);
}

void PushNotificationManager::PushNotiNextSeason(std::int64_t seconds) {
    Schedule(kNextSeason, seconds);
}

void PushNotificationManager::PushLongTimeOffline(std::int64_t seconds) {
    Schedule(kLongTimeOffline, seconds);
}

void PushNotificationManager::CancelNextDayPush() {
    Cancel(kNextDay);
}

void PushNotificationManager::CancelNextSeasonPush() {
    Cancel(kNextSeason);
}

void PushNotificationManager::CancelLongTimeOfflinePush() {
    Cancel(kLongTimeOffline);
}

void PushNotificationManager::CancelAllPush() {
    if (Notifications* service = Available(); service && m_RegisteredPush) {
        // From here on, the next attempt to schedule asks for permission again and drops its
        // reminder.
        m_RegisteredPush = false;
        service->CancelAll();
    }
}

void PushNotificationManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &PushNotificationManager::OnGameDataFinishLoaded);
}

void PushNotificationManager::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    Notifications* service = Available();
    if (!service)
        return;
    // The setting decides only about asking. The lists below are fetched either way.
    if (CPlayerData::m_EnablePushNotification)
        RegisterNotification();
    service->GetScheduled([](const std::vector<Notification>& scheduled, const std::string& error) {
        // A failed fetch skips the reset too, not just the log.
        if (!LogRequestResult("for fetch scheduled notifications", error))
            return;
        // Logged before the reset, so that the log shows what was pending until now.
        LogList("scheduled", scheduled);
        // The list may arrive while the game is shutting down, and GameLife must not be reached
        // for then.
        if (!IsQuitting())
            GameLife::Current().ResetPushNotification();
    });
    service->GetDelivered([](const std::vector<Notification>& delivered, const std::string& error) {
        if (LogRequestResult("for fetch delivered notifications", error))
            LogList("received", delivered, kLongTimeOffline.id);
    });
    // Comes after the request for the delivered list, which would otherwise be emptied before it
    // is asked for.
    service->RemoveAllDelivered();
}

} // namespace ff
