// The three local notifications that call the player back while the game is closed.
// Nothing happens before the tutorial is finished.
#pragma once

#include "core/CSingleton.h"

#include <cstdint>

namespace ff {

struct CEventPlayer_GameDataFinishLoaded;

class PushNotificationManager final : public CSingleton<PushNotificationManager> {
public:
    /// Asks for permission, once in a run.
    static void RegisterNotification();
    /// Whether permission had been asked for. If not, it asks now.
    static bool CheckRegisteredPush();

    /// Each schedules one notification, if the player allows them and permission has been asked for.
    static void PushNotiNextDay(std::int64_t seconds);
    static void PushNotiNextSeason(std::int64_t seconds);
    static void PushLongTimeOffline(std::int64_t seconds);

    static void CancelNextDayPush();
    static void CancelNextSeasonPush();
    static void CancelLongTimeOfflinePush();
    static void CancelAllPush();

    static inline bool m_RegisteredPush = false;

private:
    void OnCreated() override { KeepFirstInstance(); }
    void OnActivated() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
};

} // namespace ff
