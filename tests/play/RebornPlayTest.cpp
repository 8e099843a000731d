/*
 * Plays a first reborn from the packs that bring its four artifacts to the shop that wakes after
 * it. One helper plays up to the last confirmation and sets known possessions just before it, and
 * another checks what is left, so both tests share the way in and the expected outcome. They
 * differ in what follows: one buys a destiny power and quits, the other ends the game while the
 * reborn still runs. Each then opens the shop again to see whether the new run was kept.
 */
#include "core/events/AppEvents.h"
#include "core/state/CPlayerData.h"
#include "support/EventSpy.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

using Player = CPlayerData;
using enum EUpgradeType;

// Used both to set the sale and to check it. It outlasts the reborn, while the sale beside it,
// with 0 as its second value, is cleared.
const SaleCardData kDestinyOnSale{40, 1, ENumberNotation::Qa, 900};
/// 5 for each of two steps of wealth, 3 for one kind of card, 4 for its copies, 2 for twelve upgrade levels.
constexpr int kPointsWon = 19;

// Must run after the last pack: opened packs add cards by chance, which would change the points.
// So the collected cards are cleared first, and 45 copies of a single card are all that count.
void ArrangePossessions() {
    std::ranges::fill(Player::m_CardCollectedList, 0);
    Player::m_FamePoint = 500;
    Player::m_StorePoint = 70;
    Player::m_CardCollectedList[20] = 45;
    Player::m_CardCollectedDimensionList[21] = 2;
    Player::m_CardCollectedChampionList = {8};
    Player::m_CollectionCardPackCountList[1] = 3;
    Player::m_StockCountList[0] = 900;
    Player::m_GhostCardList[1] = 4;
    Player::m_GhostCardDisplayedList[2] = 1;
    Player::m_SaleCardDataList[0] = {30, 0, ENumberNotation::Qa, 900};
    Player::m_SaleCardDataList[1] = kDestinyOnSale;
    // These three make the twelve upgrade levels behind the last 2 points: 5 + 3 + 4. The first is
    // lost in the reborn, the other two stay.
    Player::m_UpgradeList[BasicCardPackSupply] = 5;
    Player::m_UpgradeList[RareCardPackCollectionUsingGemMax] = 3;
    Player::m_UpgradeList[DestinyFoilChance] = 4;
}

// Checks the new run in two halves: first what is back at its start, then what was carried over.
// `goldPowerLevel` is 1 once that power was bought and 0 before.
void ExpectOnlyWhatOutlastsAReborn(int goldPowerLevel) {
    // The whole list is compared, so an upgrade that wrongly survived fails the check whichever it
    // is.
    List<int> upgrades(Player::kUpgradeSlots, 0);
    upgrades[RareCardPackCollectionUsingGemMax] = 3;
    upgrades[DestinyFoilChance] = 4;
    upgrades[DestinyExtraGold] = goldPowerLevel;
    EXPECT_EQ(Player::m_UpgradeList, upgrades);
    EXPECT_EQ(Player::m_RebornCount, 1);
    EXPECT_EQ(Player::m_CoinValue, (BigNumberValue{ENumberNotation::K, 30}));
    EXPECT_EQ(Player::m_FamePoint, 0);
    EXPECT_EQ(Player::m_UnlockedRoom, 0);
    EXPECT_EQ(Player::m_StockCountList[0], 0);
    EXPECT_EQ(Player::m_CollectionCardPackCountList[1], 0);
    EXPECT_EQ(Player::GetCardCollectedAmount(false), 0);
    EXPECT_EQ(Player::GetUnlockedAncientArtifactAmount(), 0);
    EXPECT_EQ(Player::m_GhostCardActiveEffectLevelList[EGhostCardEffect::MoreMoney], 0);
    EXPECT_EQ(Player::m_SaleCardDataList[0], SaleCardData());

    EXPECT_EQ(Player::m_SaleCardDataList[1], kDestinyOnSale);
    EXPECT_EQ(Player::m_CardCollectedDimensionList[21], 2);
    EXPECT_EQ(Player::m_CardCollectedChampionList, List<int>{8});
    EXPECT_EQ(Player::m_GhostCardList[1], 4);
    EXPECT_EQ(Player::m_GhostCardDisplayedList[2], 1);
    EXPECT_EQ(Player::m_StorePoint, 70);
    EXPECT_EQ(Player::m_SoundVolumeDecrease, 0);
}

/// Opens a pack, and stops at the circle. Returns how many lines the spirit says.
int FindArtifact(Playtest& game) {
    // The call before stops at the circle, which would cover the packs.
    if (game.CanTap("MagicCircle/Screen/Close"))
        game.Tap("MagicCircle/Screen/Close");
    game.TapWhenReady("Basic/Open");
    // Taps the pack's opening on until the reward can be collected. The bound, 100 taps or about
    // 50 seconds, keeps a stuck opening from running forever.
    for (int taps = 0; taps < 100 && !game.CanTap("Reward/Collect"); ++taps) {
        game.Tap(Vec2(270, 400));
        game.Wait(0.5);
    }
    game.Tap("Reward/Collect");
    game.TapWhenReady("Fanfare/Continue");
    int lines = 0;
    // Stays at 0 when the spirit has nothing to say.
    for (; game.CanTap("Dialog/Box/Next"); ++lines)
        game.Tap("Dialog/Box/Next");
    return lines;
}

void BeginFirstReborn(Playtest& game) {
    game.WaitForShop();
    game.Wait(2);
    // So late in a game, an artifact is overdue in every pack.
    Player::m_UnlockedRoom = 3;
    Player::m_PackOpenCount = 2000;
    // One pack for each of the four calls of `FindArtifact` below.
    Player::m_CollectionCardPackCountList[0] = 4;
    EXPECT_FALSE(game.IsVisible("Features/MagicCircle"));
    game.Tap("Features/Packs");
    EXPECT_GT(FindArtifact(game), 0);
    // The spirit speaks at the first and the fourth artifact only. A count is never negative, so a
    // sum of 0 means both were silent.
    EXPECT_EQ(FindArtifact(game) + FindArtifact(game), 0);
    // With three artifacts the reborn is still locked, and the tap must not bring up the
    // confirmation.
    game.Tap("Locked/LockedReborn");
    EXPECT_FALSE(game.IsVisible("Confirmation"));
    EXPECT_GT(FindArtifact(game), 0);

    ArrangePossessions();
    for (const char* control : {"MagicCircle/Screen/Close", "Frame/Close", "Features/MagicCircle", "Ready/Reborn"})
        game.TapWhenReady(control);
    EXPECT_EQ(game.TextOf("Prize/Points"), std::to_string(kPointsWon) + " DP");
    game.TapWhenReady("Confirmation/Frame/Body/Confirm");
    game.TapWhenReady("FirstTime/Frame/Body/Confirm");
}

using RebornPlayTest = PlayTest;

TEST_F(RebornPlayTest, FourArtifactsLeadToADestinyPowerThatOutlastsARelaunch) {
    Launch([](Playtest& game) {
        BeginFirstReborn(game);
        // The longer limit leaves time for the reborn itself to play out.
        game.TapWhenReady("Rows/Row0/Buy", 30);
        game.Wait(0.2);
        ExpectOnlyWhatOutlastsAReborn(1);
        EXPECT_EQ(game.TextOf("Top/Points"), std::to_string(Player::m_DestinyPoint) + " DP");
        // Set up before the powers are closed, as closing them is what asks for the one save.
        EventSpy<CEventPlayer_ForceCloudSave> saves;
        game.Tap("Frame/Close");
        game.Wait(1);
        EXPECT_EQ(saves.Count(), 1);
        game.Quit();
    });
    Playtest& game = OpenShop();
    ExpectOnlyWhatOutlastsAReborn(1);
    EXPECT_FALSE(Player::m_IsRebornChecking);
    EXPECT_GT(Player::m_DestinyPoint, 0);
    // The power was paid for, so fewer than the 19 points are left, but not none.
    EXPECT_LT(Player::m_DestinyPoint, kPointsWon);
    EXPECT_FALSE(game.Shows("Destiny Powers"));
}

// The launch ends without `Quit`, in the middle of the change. The next one must show the new run
// with no power bought, all 19 points unspent and the powers open to choose from.
TEST_F(RebornPlayTest, AGameKilledInTheWhiteLightWakesRebornAtTheDestinyPowers) {
    Launch([](Playtest& game) {
        BeginFirstReborn(game);
        game.Wait(2);
        // Leaving the app saves the old run, and that must not hold back the save of the new one.
        game.Away(1);
        game.Wait(2.5);
    });
    Playtest& game = OpenShop();
    ExpectOnlyWhatOutlastsAReborn(0);
    EXPECT_EQ(Player::m_DestinyPoint, kPointsWon);
    EXPECT_TRUE(game.Shows("Destiny Powers"));
}

} // namespace
} // namespace ff
