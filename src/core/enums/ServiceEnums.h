// Ids that the backend and the device's game services know as well, by number or by name.
#pragma once

namespace ff {

enum class ELeaderboardType {
    GlobalPoint,
};

/// The gem shop's offers. The backend knows them by these numbers.
enum class EShopItem {
    None = -1,
    Gold1 = 6,
    Gold2 = 7,
    Gold3 = 8,
    FoilBasicPack = 27,
    FoilRarePack = 28,
    FoilEpicPack = 29,
    FoilLegendPack = 30,
};

/// The game services know the achievements by these names.
enum class EAchievementID {
    achievementCollector1,
    achievementCollector2,
    achievementCollector3,
    achievementCollector4,
    achievementCollector5,
    achievementUnlockRoom1,
    achievementUnlockRoom2,
    achievementUnlockRoom3,
    achievementUnlockCommonCardBox,
    achievementUnlockRareCardPack,
    achievementUnlockRareCardBox,
    achievementUnlockEpicCardPack,
    achievementUnlockEpicCardBox,
    achievementUnlockLegendaryCardPack,
    achievementUnlockLegendaryCardBox,
    achievementOpenFoilCommon,
    achievementOpenFoilRare,
    achievementOpenFoilEpic,
    achievementOpenFoilLegendary,
    achievementCollectAncientArtifact,
    achievementDF1,
    achievementDF5,
    achievementDF20,
    MAX,
};
inline constexpr int kAchievementCount = static_cast<int>(EAchievementID::MAX);

/// Says which button a request or a grant belongs to.
namespace AdIndex {
inline constexpr int kCustomerBoost = 0;
inline constexpr int kRestockBoost = 1;
inline constexpr int kMoneyBoost = 2;
inline constexpr int kGemBoost = 3;
inline constexpr int kDoubleEarning = 4;
inline constexpr int kDoubleFame = 5;
inline constexpr int kDoubleDailyReward = 6;
inline constexpr int kOpenPacks = 7; ///< Reserved.
} // namespace AdIndex

} // namespace ff
