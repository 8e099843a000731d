// The server's calendar and the monthly leaderboard.
#pragma once

#include "core/enums/ServiceEnums.h"
#include "core/events/CEventManager.h"
#include "platform/backend/BackendRecords.h"

#include <memory>
#include <utility>

namespace ff {

/// A new server day began; the index is the day of the month.
struct CFabEvent_NewDayCallback : CEvent {
    explicit CFabEvent_NewDayCallback(int dayIndex) : m_DayIndex(dayIndex) {}

    int m_DayIndex;
};

struct CFabEvent_NewMonthCallback : CEvent {};

struct CFabEvent_GetLeaderboardSuccess : CEvent {
    CFabEvent_GetLeaderboardSuccess(ELeaderboardType leaderboardType, bool isSuccess,
                                    std::shared_ptr<const LeaderboardResult> getLeaderboardResult)
        : m_LeaderboardType(leaderboardType), m_IsSuccess(isSuccess),
          m_GetLeaderboardResult(std::move(getLeaderboardResult)) {}

    ELeaderboardType m_LeaderboardType;
    bool m_IsSuccess;
    std::shared_ptr<const LeaderboardResult> m_GetLeaderboardResult;
};

/// The player's place on last month's board: 0 is the first, -1 is not on it.
struct CFabEvent_ShowNewMonthLeaderboardScreen : CEvent {
    CFabEvent_ShowNewMonthLeaderboardScreen(int rank, int point, int version)
        : m_Rank(rank), m_Point(point), m_Version(version) {}

    int m_Rank;
    int m_Point;
    int m_Version;
};

} // namespace ff
