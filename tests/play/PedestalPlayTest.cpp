/*
 * Puts ghost cards on pedestals through the shop's controls and checks the effect as a level and
 * as earnings. A pedestal holds the card's index, with kBlackGhostOffset added for a black one, or
 * 0 when empty. The level comes from the owned copies of the cards on display, so two copies on
 * one pedestal give level 2.
 */
#include "cards/pedestals/PedestalRules.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "lifecycle/manager/CGameManager.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "support/ShopkeeperTest.h"

namespace ff {
namespace {

/// The first ghost card raises every sale.
constexpr int kMoneyGhost = 1;

class PedestalPlayTest : public ShopkeeperTest {
protected:
    static int MoneyLevel() { return CPlayerData::m_GhostCardActiveEffectLevelList[EGhostCardEffect::MoreMoney]; }
    static List<int>& Pedestals() { return CPlayerData::m_GhostCardDisplayedList; }
    static double SellPacks() { return ShopGameMode::ItemSoldOffline(EItemType::BasicCardPack, 500).ToInt(); }

    Playtest& OpenPedestal() {
        Playtest& game = OpenEmptyShop();
        CPlayerData::m_UnlockedRoom = 3;
        CPlayerData::m_GhostCardList[kMoneyGhost] = 2;
        CPlayerData::m_GhostBlackCardList[kMoneyGhost] = 1;
        // The room and cards are written straight into the state, and the reload builds the shop
        // anew from them.
        game.Reload();
        game.WaitForShop();
        game.Wait(2);
        for (int swipe = 0; swipe < 3; ++swipe)
            game.Drag({270, 200}, {270, 800});
        Tap({"Pedestals/Pedestal4"});
        return game;
    }
};

TEST_F(PedestalPlayTest, AGhostCardRaisesEarningsWhileItStandsOnAPedestal) {
    Playtest& game = OpenPedestal();
    const double plain = SellPacks();
    Tap({"Buttons/Choose", "Foot/Select"});
    EXPECT_EQ(game.TextOf("Details/Effect"), "Sales +10%");
    EXPECT_TRUE(game.IsVisible("Pedestal4/Card/Canvas/Face"));
    // The margin sits below the promised 10%, which leaves room for rounding.
    EXPECT_GT(SellPacks(), plain * 1.05);

    CPlayerData::AddGhostCard(InventoryBase::GetGhostCardDataUsingIndex(kMoneyGhost).MonsterType, false);
    game.Wait(0.1);
    EXPECT_EQ(MoneyLevel(), 3) << "a new copy counts at once";
    Tap({"Buttons/Remove"});
    EXPECT_EQ(SellPacks(), plain);
}

TEST_F(PedestalPlayTest, ACardStandsOnOnePedestalAndAMissingOneOnNone) {
    Playtest& game = OpenPedestal();
    Tap({"Buttons/Choose", "Foot/Select", "Frame/Next", "Buttons/Choose"});
    EXPECT_TRUE(game.Shows("On another pedestal"));
    Tap({"Foot/Select"});
    // Choosing the card for the next pedestal moves it there, so its two copies aren't counted
    // twice.
    EXPECT_EQ(Pedestals()[4], 0);
    EXPECT_EQ(Pedestals()[5], kMoneyGhost);
    EXPECT_EQ(MoneyLevel(), 2);

    // Stepping back from the first card wraps round to the last, which isn't owned. Selecting it
    // ends the effect of the card that stood here.
    Tap({"Buttons/Choose", "Showcase/Previous"});
    EXPECT_EQ(game.TextOf("Showcase/Number"), "38/38");
    Tap({"Foot/Select"});
    EXPECT_EQ(MoneyLevel(), 0);

    Pedestals()[5] = kMoneyGhost + kBlackGhostOffset;
    Tap({"Buttons/Choose"});
    // The 38 places are 19 ordinary cards followed by 19 black ones, so the black form of card 1
    // is at 19 + 1 = 20.
    EXPECT_EQ(game.TextOf("Showcase/Number"), "20/38");
    Tap({"Foot/Select"});
    EXPECT_EQ(Pedestals()[5], kMoneyGhost + kBlackGhostOffset);
}

TEST_F(PedestalPlayTest, EffectsNeedTheLastRoomAndBlackCardsTheirSetting) {
    OpenEmptyShop();
    CPlayerData::m_GhostCardList[kMoneyGhost] = 2;
    CPlayerData::m_GhostBlackCardList[kMoneyGhost] = 1;
    Pedestals()[0] = kMoneyGhost;
    Pedestals()[8] = kMoneyGhost + kBlackGhostOffset;
    // Two ordinary copies and one black give 2 + 1 = 3. Hiding black cards leaves 2, and without
    // the third room nothing counts.
    for (const auto& [room, showsBlack, level] : {std::tuple{3, true, 3}, {3, false, 2}, {2, true, 0}}) {
        CPlayerData::m_UnlockedRoom = room;
        CGameManager::Instance()->m_IsShowingBlackGhost = showsBlack;
        RecomputeGhostEffectLevels();
        EXPECT_EQ(MoneyLevel(), level);
    }
}

} // namespace
} // namespace ff
