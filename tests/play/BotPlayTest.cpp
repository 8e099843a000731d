/*
 * Lets a bot play whole visits and judges the shop by the figures it brings back. One test holds a
 * first day, tutorial included, to its targets; the other empties a running shop and checks that
 * it earns again.
 */
#include "bot/Bot.h"

#include "bot/Judgement.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace ff::bot {
namespace {

class BotPlayTest : public PlayTest {
protected:
    // Set in the constructor, so that it holds before a test first asks for the game.
    BotPlayTest() { m_PlaysTutorial = true; }
};

TEST_F(BotPlayTest, TheFirstDayKeepsItsPace) {
    Bot bot(Game());
    for (int visit = 0; visit < kVisitsPerDay; ++visit)
        EXPECT_EQ(bot.PlayVisit().stumbles, 0) << "the log above says where";

    const Diary& diary = bot.GetDiary();
    EXPECT_THAT(MissedEverydayTargets(diary), testing::IsEmpty());
    EXPECT_GE(diary.visits.front().supplies, 2) << "the first visit ends with something new to sell";
    EXPECT_THAT(diary.visits.back().supplies, testing::AnyOf(3, 4));
    EXPECT_GT(diary.visits.back().awaySales, diary.visits.front().Income());
}

TEST_F(BotPlayTest, AShopWithNoCoinsAndNoStockRecovers) {
    Bot bot(Game());
    // The first visit gives the measure for the recovery: its sales, of which a quarter must be
    // passed later.
    const double firstSales = bot.PlayVisit().liveSales;

    CEventManager::QueueEvent(CEventPlayer_SetCoin(BigNumberValue{}));
    CEventManager::QueueEvent(CEventPlayer_SetFame(0));
    // Stock, orders on their way, shelves and quests are all emptied. Anything left in one of them
    // could feed the shop and hide a dead end.
    std::ranges::fill(CPlayerData::m_StockCountList, 0);
    CPlayerData::m_IsStockProcessingList.assign(CPlayerData::kStockSlots, false);
    std::ranges::fill(CPlayerData::m_StockTimerList, 0.f);
    for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryData)
        std::ranges::fill(shelf.itemCount, 0);
    CPlayerData::m_QuestToDoDataList.clear();
    Game().Reload();
    Game().WaitForShop();

    const Visit& visit = bot.PlayVisit();
    // Shows that the shop really was empty: nothing sold while the player was away.
    EXPECT_EQ(visit.awaySales, 0);
    EXPECT_GT(visit.liveSales, firstSales / 4);
    EXPECT_GT(visit.purchases, 0);
}

} // namespace
} // namespace ff::bot
