// The keys of the record that the backend keeps for each player and only the backend writes: balances, counters,
// event progress, a gem grant and one pushed command. The game reads them at its login (EUserData::ReadOnly), and
// support writes some of them, so both sides name them here.
#pragma once

namespace ff::recordkey {

inline constexpr const char* kCoins = "CoinAmount";
inline constexpr const char* kGems = "GemAmount";
inline constexpr const char* kTotalGems = "TotalGemAmount";
inline constexpr const char* kTotalCoins = "TotalCoinAmount";
inline constexpr const char* kHasRated = "HasRatedGame";
inline constexpr const char* kCanClaimDaily = "CanClaimDailyReward";
inline constexpr const char* kMegaBlasts = "MegaBlastCount";
inline constexpr const char* kDailyLogins = "DailyLoginCount";
inline constexpr const char* kDailyLoginsLast = "DailyLoginCountLast";
inline constexpr const char* kDailyLoginsAverage = "DailyLoginCountAverage";
/// The season whose reward the player has collected, or in which they began.
inline constexpr const char* kSeason = "LeaderboardVersion";
inline constexpr const char* kLastMonthRank = "LeaderboardLastMonthRanking";
inline constexpr const char* kLastMonthRankDebug = "LeaderboardLastMonthRankingDebug";
inline constexpr const char* kIsDeleting = "IsDeletingAccount";
inline constexpr const char* kEvent = "SPEventIndex";
inline constexpr const char* kLastEvent = "SPEventIndexLast";
/// The points of the event that runs.
inline constexpr const char* kEventPoints = "SPEventData1";
/// How many of its milestones have been claimed.
inline constexpr const char* kEventClaimed = "SPEventData2";
/// Gems that support pushed, which the game hands out and then clears.
inline constexpr const char* kGemGrant = "CustomGemAdd";
/// The balance's latest voucher, which a new account for the same device starts from.
inline constexpr const char* kGemVoucher = "GemVoucher";
/// One command that support pushed, such as "AddCoin_250_2".
inline constexpr const char* kCommand = "CustomCall";
inline constexpr const char* kMessage = "CustomMessage";

/// Beside the cloud copy's own keys, a read of it answers these when it names them; only the backend writes them.
/// The copy's version, 0 before the first.
inline constexpr const char* kCloudVersion = "CloudVersion";
/// When the copy was taken, seconds by the backend's clock.
inline constexpr const char* kCloudSavedAt = "CloudSavedAt";

} // namespace ff::recordkey
