/*
 * Writes texts into a player's server record, logs in again and compares what the game did: its
 * static balances and card lists, the events it raised, the requests it sent and the rows in the
 * backend's own database. A test sets a field with SetRecord, and AskAgain or Push then makes the
 * game read it. The balances are statics of CPlayerData, so the checks need a known start. What
 * recurs is that a grant or command takes effect once, is cleared whether it was valid or not, and
 * comes to nothing when it is malformed or out of range.
 */
#include "backend/BackendLinkTest.h"

#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/backend/Prices.h"
#include "server/store/SqliteStore.h"

namespace ff {
namespace {

using P = CPlayerData;

class ServerRecordTest : public BackendLinkTest {
protected:
    void SetUp() override { PassGate(); }

    /// Logs in twice, so that a command which isn't cleared shows.
    void Push(const std::string& command) {
        // Overwrites whatever command was there before, so each one has to be finished within its
        // own two logins.
        SetRecord("CustomCall", command);
        AskAgain();
        AskAgain();
    }
};

// The amounts sit right at the limits: 76 packs, 10000 cards, 234 ghost cards, 1000000 coins,
// 1000000000 fame and 1000000 DP are refused in ABadCommandIsClearedAndNotApplied.
TEST_F(ServerRecordTest, APushedCommandAtItsCeilingRuns) {
    const EventSpy<CEventPlayer_CustomCallAddCardPack> packs;
    const EventSpy<CEventPlayer_AddCoin> coins;
    for (const char* command : {"AddCardPack_75_2_0", "AddCard_9999_12_1_1_0", "AddGhostCard_4_233", "AddCoin_999999_1",
                                "AddFame_999999999", "AddDP_-999999"})
        Push(command);
    // Stops the test here if no pack event came, since the next line reads the last one.
    ASSERT_EQ(packs.Count(), 1);
    EXPECT_EQ(packs.Last().m_OpenAmount, 75);
    // The parts of AddCard_9999_12_1_1_0 are the amount, the monster, the border and two flags.
    // AddGhostCard turns the order round: in AddGhostCard_4_233 the monster comes first and the
    // amount last.
    EXPECT_EQ(P::GetCardAmount(EMonsterType{12}, ECardBorderType::FirstEdition, true, false), 9999);
    EXPECT_EQ(P::GetGhostCardCount(EMonsterType{4}, false), 233);
    EXPECT_EQ(coins.Count(), 1);
    EXPECT_EQ(P::m_FamePoint, 999'999'999);
    // Six commands went through twelve logins, so a clear that was sent again at the second login
    // would make this 12.
    EXPECT_EQ(Sent("SetCustomCall"), 6);
}

// Left in the record, a grant that is no count would be read at every login and never cleared.
TEST_F(ServerRecordTest, AGemGrantThatIsNoCountIsClearedWithoutPaying) {
    SetRecord("GemAmount", "20");
    // Besides plain words the list has numbers of the wrong form or size: 9223372036854775808 is
    // one more than a signed 64-bit integer holds, and "12 gems" starts with digits that must not
    // be taken on their own.
    for (const char* grant : {"NaN", "abc", "1e308", "2^63", "-5", "9223372036854775808", "12 gems"}) {
        SCOPED_TRACE(grant);
        SetRecord("CustomGemAdd", grant);
        AskAgain();
        AskAgain();
        EXPECT_EQ(P::m_GemAmount, 20);
        // Asks the database itself, because the balance in the game can't tell whether the grant
        // still stands in the record.
        EXPECT_EQ(server::SqliteStore(m_Options.backendFile)
                      .First("SELECT value FROM player_data WHERE player = ? AND section = 'record' AND key = ?",
                             {PlayFabLogin::m_PlayerPlayFabID, "CustomGemAdd"})
                      ->Text(0),
                  "0");
    }
    // Seven grants and fourteen logins: the second login finds "0" and must not clear it again.
    EXPECT_EQ(Sent("SetCustomGemAdd"), 7) << "once each";
}

// Support writes a grant by hand. The game adds it on the device and the backend pays it into the balance, so each
// text must come to the same gems on both sides: none at all for one that is no count of gems.
TEST_F(ServerRecordTest, APushedGrantComesToTheSameGemsInTheGameAndTheBackend) {
    // One plus sign, leading zeros and white space around the digits are accepted, so "\t0500 " is
    // 500. A text that breaks the form anywhere pays 0 rather than the digits it begins with.
    // 2147483648 is one above the largest 32-bit integer and also pays 0; it is not cut down to
    // the limit.
    const struct {
        const char* grant;
        int gems;
    } cases[] = {
        {"500", 500}, {"+500", 500}, {" 500\n", 500}, {"\t0500 ", 500}, {"0", 0},      {"3000000000", 0},
        {"1e3", 0},   {"-500", 0},   {"", 0},         {"  ", 0},        {"+", 0},      {"+-5", 0},
        {"--5", 0},   {"+ 5", 0},    {"0x1F4", 0},    {"500 gems", 0},  {"５００", 0}, {"2147483648", 0},
    };
    server::SqliteStore store(m_Options.backendFile);
    // Runs its query anew at each call, so it sees what the backend wrote during the latest login.
    const auto record = [&](const char* key) {
        return store
            .First("SELECT value FROM player_data WHERE player = ? AND section = 'record' AND key = ?",
                   {PlayFabLogin::m_PlayerPlayFabID, key})
            ->Text(0);
    };
    for (const auto& c : cases) {
        // PrintToString quotes and escapes the text, which keeps cases made of white space apart
        // in a failure message.
        SCOPED_TRACE(testing::PrintToString(c.grant));
        // Puts the balance back to 20 for every case; otherwise the gems of earlier cases would
        // add up and the sums below would be wrong.
        SetRecord("GemAmount", "20");
        SetRecord("CustomGemAdd", c.grant);
        AskAgain();
        EXPECT_EQ(P::m_GemAmount, 20 + c.gems) << "in the game";
        EXPECT_EQ(record("GemAmount"), std::to_string(20 + c.gems)) << "in the backend";
        EXPECT_EQ(record("CustomGemAdd"), "0") << "cleared";
    }
}

TEST_F(ServerRecordTest, APushedCommandRunsOnce) {
    const EventSpy<CEventPlayer_AddCoin> coins;
    const EventSpy<CEventPlayer_CustomCallAddCardPack> packs;
    for (const char* command : {"AddCoin_250_2", "AddFame_40", "AddCard_3_12_1_1_0", "AddGhostCard_4_2",
                                "AddCardPack_10_2_1", "SkipTutorial"})
        Push(command);

    ASSERT_EQ(coins.Count(), 1);
    // The 2 in AddCoin_250_2 is the number of the notation, here M, so the grant is 250M and not
    // 250.
    EXPECT_EQ(coins.Last().m_CoinValue, (BigNumberValue{ENumberNotation::M, 250}));
    EXPECT_EQ(P::m_FamePoint, 40);
    EXPECT_EQ(P::GetCardAmount(EMonsterType{12}, ECardBorderType::FirstEdition, true, false), 3);
    EXPECT_EQ(P::GetGhostCardCount(EMonsterType{4}, false), 2);
    ASSERT_EQ(packs.Count(), 1);
    EXPECT_EQ(packs.Last().m_PackTypeIndex, 2);
    EXPECT_EQ(packs.Last().m_OpenAmount, 10);
    // The last part of AddCardPack_10_2_1 is the flag that makes all cards destiny cards; 10 is
    // the amount and 2 the pack type.
    EXPECT_TRUE(packs.Last().m_MultiPackOpen && packs.Last().m_IsAllDestinyCard);
    EXPECT_TRUE(P::m_HasFinishedTutorial);
}

TEST_F(ServerRecordTest, ABadCommandIsClearedAndNotApplied) {
    const EventSpy<CEventPlayer_AddCoin> coins;
    const EventSpy<CEventPlayer_AddFame> fame;
    const EventSpy<CEventPlayer_AddDP> destiny;
    const EventSpy<CEventPlayer_AddStorePoint> storePoints;
    const EventSpy<CEventPlayer_CustomCallAddCardPack> packs;
    // Both lists are kept from before the pushes, as a refused card command raises none of the
    // events spied on and would show only here.
    const auto cards = P::m_CardCollectedList, ghosts = P::m_GhostCardList;
    // The first group has the wrong shape or points outside a table: AddCoin_250 lacks its
    // notation, 31 and -1 are no notations, names are matched by case, monsters run from 1 to 121,
    // borders from 0 to 5 and pack types from 0 to 7.
    const List<const char*> commands = {
        "AddCoin_250", "AddCoin_1_31", "AddCoin_1_-1", "addcoin_1_1", "AddCard_1_0_0_0_0", "AddCard_1_122_0_0_0",
        "AddCard_1_12_6_0_0", "AddGhostCard_1_1", "AddGhostCard_999_1", "AddGhostCard_-1_1", "AddCardPack_1_8_0", "",
        // Amounts of nothing or less.
        "AddCoin_-5_3", "AddCoin_0_1", "AddFame_0", "AddDP_0", "AddStorePoint_0", "AddCard_-3_12_1_1_0",
        "AddCard_0_12_1_1_0", "AddGhostCard_4_-5", "AddGhostCard_4_0", "AddCardPack_0_2_0", "AddCardPack_-2_2_0",
        // Beyond what the game can hold or open, either way.
        "AddCardPack_2147483647_2_1", "AddCardPack_76_2_1", "AddCard_2147483647_12_1_1_0", "AddCard_10000_12_1_1_0",
        "AddGhostCard_4_2147483647", "AddGhostCard_4_234", "AddCoin_2147483647_1", "AddCoin_1000000_1",
        "AddFame_1000000000", "AddFame_-1000000000", "AddDP_1000000", "AddDP_-2147483647", "AddStorePoint_100000000",
        "AddStorePoint_-100000000", "AddFame_99999999999"};
    for (const char* command : commands)
        Push(command);
    // Counts can't be negative, so a sum of 0 means that each of the five is 0.
    EXPECT_EQ(coins.Count() + fame.Count() + destiny.Count() + storePoints.Count() + packs.Count(), 0);
    EXPECT_EQ(P::m_CardCollectedList, cards);
    EXPECT_EQ(P::m_GhostCardList, ghosts);
    EXPECT_EQ(Sent("SetCustomCall"), commands.Count());
}

// Support corrects a balance by pushing a negative amount; the balance stops at nothing.
TEST_F(ServerRecordTest, APushedDeductionTakesAwayDownToNothing) {
    struct Case {
        const char* command;
        // Refers to the player's balance itself, so that one loop can set and check three
        // different fields.
        int& balance;
        int before, after;
    };
    const List<Case> cases = {
        {"AddFame_-40", P::m_FamePoint, 100, 60},
        {"AddFame_-500", P::m_FamePoint, 100, 0},
        {"AddDP_-3", P::m_DestinyPoint, 10, 7},
        {"AddDP_-30", P::m_DestinyPoint, 10, 0},
        {"AddStorePoint_-100000", P::m_StorePoint, 50, 0},
    };
    for (const Case& c : cases) {
        c.balance = c.before;
        Push(c.command);
        EXPECT_EQ(c.balance, c.after) << c.command;
    }
    // Store points pass through a multiplier, also when they are taken away. The case above ends
    // at 0 whatever the multiplier is, so this one starts high enough for it to show.
    P::m_StorePoint = 1000;
    Push("AddStorePoint_-7");
    EXPECT_EQ(P::m_StorePoint, 1000 + P::GetStorePointMultipliedAmount(-7));
}

TEST_F(ServerRecordTest, AGrantAddsToTheServersBalanceOnceEvenAcrossARestart) {
    SetRecord("GemAmount", "20");
    SetRecord("CustomGemAdd", "500");
    SetRecord("CustomCall", "AddFame_40");
    m_Treatments["GetUserReadOnlyData"].extraFrames = 60;
    PlayFabLogin::Instance()->RestartGame();
    Game().Wait(0.5);
    AskAgain();
    // The server's 20 and the granted 500. Paying the grant both before and after the restart
    // would give 1020.
    EXPECT_EQ(P::m_GemAmount, 520);
    EXPECT_EQ(P::m_FamePoint, 40);
    AskAgain();
    EXPECT_EQ(P::m_GemAmount, 520);
}

TEST_F(ServerRecordTest, TheNewsletterRewardDoesNotSwallowAPendingCommand) {
    P::m_SubscribedEmail = true;
    SetRecord("CustomCall", "AddFame_40");
    // One login would do for the reward and the command; the further two would show either being
    // repeated, with fame at 80 or 120 instead of 40.
    for (int login = 0; login < 3; ++login) {
        CGameManager::m_HasSavedGame = false;
        CGameManager::Instance()->SaveGameData();
        AskAgain();
    }
    EXPECT_EQ(P::m_FamePoint, 40);
    EXPECT_TRUE(P::m_ClaimedNewsletterGemReward);
    EXPECT_EQ(P::m_GemAmount, Prices::Get().newsletterGems);
}

TEST_F(ServerRecordTest, LoggingInTakesBackAPendingDeletion) {
    PlayFabLogin::Server_MarkDeletion(false);
    Game().Wait(1);
    EXPECT_TRUE(P::m_IsDeletingAccount);
    // Reset by hand, so that the check at the end sees only what the two logins leave behind.
    P::m_IsDeletingAccount = false;
    AskAgain();
    AskAgain();
    EXPECT_FALSE(P::m_IsDeletingAccount);
    // One request comes from the call at the top and one takes the deletion back; the second login
    // has nothing left to undo.
    EXPECT_EQ(Sent("MarkDeletion"), 2);
}

} // namespace
} // namespace ff
