/*
 * Checks the conversion between enumerators and their names, and pins the numbers behind some of
 * them. Both directions answer an unknown input with an empty result, not with a fault.
 */
#include "core/enums/EnumNames.h"

#include <gtest/gtest.h>

#include "core/enums/EMonsterType.h"
#include "core/enums/ProgressEnums.h"
#include "core/enums/ServiceEnums.h"
#include "core/enums/ShopEnums.h"

namespace ff {
namespace {

TEST(EnumNames, GoBothWaysAndKnowOnlyRealValues) {
    EXPECT_EQ(EnumName(EMonsterType::AncientArtifactBtmR), "AncientArtifactBtmR");
    EXPECT_EQ(EnumFromName<EMonsterType>("Prismane"), EMonsterType::Prismane);
    // Number 9 is a gap among the shop items and 5000 lies beyond them; neither has a name.
    EXPECT_EQ(EnumName(static_cast<EShopItem>(9)), "");
    EXPECT_EQ(EnumName(static_cast<EShopItem>(5000)), "");
    for (const char* name : {"", "MAX", "gold1"})
        EXPECT_EQ(EnumFromName<EItemType>(name), std::nullopt) << name;
}

// Saves and the backend hold these as numbers, so an enumerator slipped into the middle would corrupt them.
TEST(EnumNames, SavedNumbersKeepTheirMeaning) {
    // These check the number, not just the name: an enumerator added before CommonPackEarningUp
    // would move it to 17 and fail here. New ones can go after the existing values without
    // shifting them.
    EXPECT_EQ(EnumName(EUpgradeType{16}), "CommonPackEarningUp");
    EXPECT_EQ(EnumName(EUpgradeType{26}), "CustomerBuyMoreItem");
    EXPECT_EQ(EnumName(EUpgradeType{40}), "DestinyCustomerCountMax");
    EXPECT_EQ(EnumName(EShelfType{2}), "CounterFront");
    EXPECT_EQ(EnumName(EShelfType{35}), "Room4TableH");
    EXPECT_EQ(EnumName(EMonsterType{121}), "Prismane");
    EXPECT_EQ(EnumName(EAchievementID{15}), "achievementOpenFoilCommon");
    EXPECT_EQ(EnumName(EAchievementID{22}), "achievementDF20");
}

} // namespace
} // namespace ff
