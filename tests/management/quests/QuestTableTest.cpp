/*
 * Builds the richest shop that the price limits allow and checks that it reaches the last goal of
 * every quest in the table. Upgrades, furniture and cards are written straight into CPlayerData,
 * after its default data has been created, and QuestScreen then reads the amounts from there. A
 * goal out of reach, or a condition that cannot be met, fails with the name of its row.
 */
#include <gtest/gtest.h>

#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/quests/QuestScreen.h"
#include "management/shelves/ShelfRules.h"
#include "management/upgrades/UpgradeRules.h"

namespace ff {
namespace {

// About what two visits bring in a finished shop; see docs/balance.md.
constexpr BigNumberValue kMostCoins{ENumberNotation::Qa, 150};
constexpr int kMostFame = 30'000;

void BuyEveryUpgradeWithinReach() {
    const StockItemData_Datatome& stock = Tables::Stock();
    for (const auto* tab :
         {&stock.m_UpgradeDataList, &stock.m_UpgradeEarningDataList, &stock.m_UpgradeCustomerDataList}) {
        for (const UpgradeDataList& upgrade : *tab) {
            // Checked against the levels bought so far, so an upgrade that depends on one later in
            // this walk fails here.
            EXPECT_TRUE(HasUpgradeLevel(upgrade.unlockConditionType, upgrade.unlockConditionLevel)) << upgrade.name;
            // A reference into the player's list: counting up is the purchase itself.
            for (int& level = CPlayerData::m_UpgradeList[upgrade.upgradeType]; level < MaxUpgradeLevel(upgrade);
                 ++level) {
                const UpgradeData price = UpgradePrice(upgrade, level, false);
                // Each price is held against the limits by itself; nothing is spent, so earlier
                // purchases leave the limits as they are.
                if (price.goldCost.IsMoreThan(kMostCoins) || price.fameCost > kMostFame)
                    break;
            }
        }
    }
}

void BuyAllFurnitureWithinReach() {
    const StockItemData_Datatome& stock = Tables::Stock();
    for (const ShelfUpgradeData& piece : stock.m_ShelfUpgradeData) {
        CPlayerData::m_IsShelfUnlocked[piece.type] = true;
        // Relies on the order of EShelfType: 0 before Room2ShelfA, 1 from there on, and 2 from
        // Room3ShelfA.
        const int room = (piece.type >= EShelfType::Room2ShelfA) + (piece.type >= EShelfType::Room3ShelfA);
        int& level = CPlayerData::m_ShelfInventoryData[piece.type].level;
        // Pieces from Room4TableA on are unlocked above but keep their level.
        while (piece.type < EShelfType::Room4TableA &&
               kMostCoins.IsMoreThan(
                   ShelfUpgradePrice(piece.baseCost, room, level, stock.m_ShelfUpgradeCostMultiplier, 0)))
            ++level;
    }
}

/// Every plain card, and the foils of the two commonest borders.
void FillTheAlbum() {
    using enum ECardBorderType;
    for (const EMonsterType monster : Tables::Monsters().m_ShownMonsterList)
        for (const ECardBorderType border : {Base, FirstEdition, Silver, Gold, EX, FullArt})
            for (const bool isFoil : {false, true})
                CPlayerData::SetCard(monster, border, isFoil, !isFoil || border <= FirstEdition, false);
}

TEST(QuestTable, AFinishedShopCanReachEveryGoal) {
    CPlayerData::CreateDefaultData();
    BuyEveryUpgradeWithinReach();
    BuyAllFurnitureWithinReach();
    FillTheAlbum();

    for (const QuestData& quest : Tables::Stock().m_QuestDataList) {
        EXPECT_TRUE(HasUpgradeLevel(quest.unlockConditionType, quest.unlockConditionLevel)) << quest.name;
        // Compares with the last amount of the list, which stands for the quest's final goal.
        EXPECT_GE(QuestScreen::GetCurrentAmount(quest.questType), quest.amountRequiredList.back()) << quest.name;
    }
}

} // namespace
} // namespace ff
