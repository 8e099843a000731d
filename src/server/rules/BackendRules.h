// The backend's settings, from data/backend.json, and the calendar that follows from them.
// What it charges and pays is in Prices.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace ff::server {

using ServerTime = std::chrono::sys_seconds;

inline std::int64_t SecondsOf(ServerTime time) {
    return time.time_since_epoch().count();
}

/// Days since 1970.
inline int DayOf(ServerTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

struct ScheduledEvent {
    int id = 0;     ///< The kind, from 1.
    int season = 0; ///< The month it began in, which tells two runs of one kind apart.
    ServerTime start;
    ServerTime end;
};

struct BackendRules {
    static BackendRules Load();

    /// The leaderboard's version: months since the first season.
    int SeasonAt(ServerTime time) const;
    /// The latest special event to have begun, whether or not it has ended. It lasts a day for each milestone.
    ScheduledEvent EventAt(ServerTime time) const;

    int answerDelayFrames = 1;
    std::string gameVersion; ///< A build that is older than this is told to update.
    int ratePromptPower = 0; ///< At 100 the rate prompt skips its opening question.
    std::string countryCode;
    int startingGems = 0;
    int maxGems = 0;
    int maxDestinyLevel = 0;
    int maxNameLength = 0; ///< Characters.
    int deletionGraceDays = 0;
    int ticketDays = 0; ///< How long a login ticket lasts.
    int firstSeasonYear = 0;
    int maxPointsPerSubmission = 0;
    /// Ranking points that a player may add in an hour: the fastest honest pace, with room to spare.
    int maxPointsPerHour = 0;
    /// Hours whose unused allowance a player keeps, for the points that a game saved up while offline.
    int pointsCarriedHours = 0;
    int eventStartDay = 1; ///< Of the month.
    int newsCount = 0;
    /// Changes are refused while the store's disk has less than this free, which is kept for the game's save.
    std::uintmax_t keptFreeBytes = 0;
    /// What one player's save and record may take up together (see StoredBytes). A save that would pass it is refused.
    std::int64_t maxStoredBytesPerPlayer = 0;
    /// Signs the players' gem vouchers. Not in the settings file: each backend keeps its own, in a file of its own.
    /// Empty: no voucher is given or taken.
    std::string voucherSecret;
    /// A game-services profile leads to its account without its password. Only the embedded backend sets it, for the
    /// one device that it serves; a server never does.
    bool takesProfilesOnTrust = false;
};

} // namespace ff::server
