/*
 * Sends the game's requests to the embedded backend and checks the events and player state that
 * the answers lead to. A test passes the login gate, sends its requests, lets the game run until
 * the answers are in, and then reads its event spies or CPlayerData. `m_Treatments` has to be set
 * before the request that it changes, and `m_Requests` shows what reached the backend. Both work
 * only once Server() has installed its interceptor, which PassGate() does. Spies must exist before
 * the answers that they are to catch.
 */
#include "backend/BackendLinkTest.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/social/PlayFabFriendGroup.h"
#include "backend/social/PlayFabGuild.h"
#include "core/events/AccountEvents.h"
#include "core/events/CalendarEvents.h"
#include "core/events/SocialEvents.h"
#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/backend/Prices.h"
#include "platform/storage/DataFolder.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

using CloudCallsTest = BackendLinkTest;
using testing::ElementsAre;

// Keeps the costs in the order of arrival, so an answer meant for someone else would show as an
// extra element.
struct Buyer : Tracked {
    void OnAnswer(const CFabEvent_ValidateGemPurchaseCallback& answer) { costs.push_back(answer.m_Cost); }
    List<int> costs;
};

// All the requests here are answered with the same type of event, so the type alone cannot tell a
// handler which answer is its own.
TEST_F(CloudCallsTest, AHandlerGetsTheAnswerToItsOwnRequestOnly) {
    Game();
    Buyer row, boost;
    // A request that cannot be sent must return false and leave no overlay open, as no answer
    // would come to close it.
    EXPECT_FALSE(
        AwaitAnswer(PlayFabLogin::Server_ValidateGemPurchase(1, EUpgradeType::None, 0, 0), &row, &Buyer::OnAnswer))
        << "no login yet";
    EXPECT_FALSE(UpdatingServerScreen::m_IsActive);

    PassGate();
    // Holds this answer back, so that those to the later requests can overtake it. `row` must
    // still get its own 40 and none of the advert's gems.
    m_Treatments["ValidateGemPurchase"].extraFrames = 30;
    EXPECT_TRUE(
        AwaitAnswer(PlayFabLogin::Server_ValidateGemPurchase(40, EUpgradeType::None, 0, 0), &row, &Buyer::OnAnswer));
    AwaitAnswer(PlayFabLogin::Server_FinishWatchGemAd(), &boost, &Buyer::OnAnswer);
    AwaitAnswer(PlayFabLogin::Server_FinishWatchGemAd(), &boost, &Buyer::OnAnswer);
    {
        // Destroyed at the end of this block, before the game runs on and the answer can arrive.
        // The handler must then not be called at all.
        const Buyer gone;
        AwaitAnswer<CFabEvent_ValidateGemPurchaseCallback>(PlayFabLogin::Server_FinishWatchGemAd(), &gone,
                                                           [](const auto&) { ADD_FAILURE() << "its owner is gone"; });
    }
    EXPECT_TRUE(UpdatingServerScreen::m_IsActive);
    Game().Wait(1);
    EXPECT_THAT(row.costs, ElementsAre(40));
    // The second comes before the boost's button would show again.
    EXPECT_THAT(boost.costs, ElementsAre(Prices::Get().boostGems, 0));
    // One overlay serves several requests at once, and it must be gone when the last of them is
    // answered.
    EXPECT_FALSE(UpdatingServerScreen::m_IsActive);
}

// The text is the cost and the amount, joined by an underscore. Gold needs an amount above 0,
// while a pack accepts 0 as well: "50_0" is a failed gold purchase but a pack bought for 50 gems.
// When either part is missing or is no number, gold reports 0, and the pack reports -1 at no cost.
TEST_F(CloudCallsTest, APurchaseNeedsBothPartsOfItsAnswer) {
    struct Case {
        const char* text;
        int gold, pack;
    };
    PassGate();
    const EventSpy<CFabEvent_ValidateShopGoldPurchaseCallback> gold;
    const EventSpy<CFabEvent_ValidateShopPackPurchaseCallback> pack;
    for (const Case& expected : {Case{"50_6", 6, 6},
                                 {"50_0", 0, 0},
                                 {"50_-1", 0, -1},
                                 {"50", 0, -1},
                                 {"50_x", 0, -1},
                                 {"x_4", 0, -1},
                                 {"", 0, -1}}) {
        SCOPED_TRACE(expected.text);
        m_Treatments["ValidateShopGoldPurchase"].text = m_Treatments["ValidateShopPackPurchase"].text = expected.text;
        PlayFabLogin::Server_ValidateShopGoldPurchase(EShopItem::Gold1, {});
        PlayFabLogin::Server_ValidateShopPackPurchase(EShopItem::FoilRarePack);
        Game().Wait(0.2);
        // `m_IsSuccess` only says that an answer came. Whether anything was bought is told by
        // `m_PurchaseSuccess`, which is why both are checked.
        EXPECT_TRUE(gold.Last().m_IsSuccess && pack.Last().m_IsSuccess);
        EXPECT_EQ(gold.Last().m_PurchaseSuccess, expected.gold > 0);
        EXPECT_EQ(gold.Last().m_GoldGet, expected.gold);
        EXPECT_EQ(pack.Last().m_PurchaseSuccess, expected.pack >= 0);
        EXPECT_EQ(pack.Last().m_PackGet, expected.pack);
        EXPECT_EQ(pack.Last().m_GemCost, expected.pack >= 0 ? 50 : 0);
    }
}

TEST_F(CloudCallsTest, TheBackendHoldsEveryGemThatItTellsTheGameToAdd) {
    PassGate();
    // The backend scales its rewards by the gem power's level as the cloud copy holds it.
    CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGem] = 50;
    PlayFabSaveData::SaveCloudData();
    const EventSpy<CFabEvent_ServerClaimDailyRewardCallback> daily;
    const EventSpy<CFabEvent_ServerQuestCompleteCallback> quest;
    const EventSpy<CFabEvent_ServerRateGameCallback> rating;
    const EventSpy<CFabEvent_ValidateShopPackPurchaseCallback> pack;
    PlayFabLogin::Server_ClaimDailyReward(true);
    PlayFabLogin::Server_ValidateQuestCompleted(15, EQuestType::CardCollected);
    PlayFabLogin::Server_RateGame(true);
    PlayFabLogin::Server_ValidateShopPackPurchase(EShopItem::FoilBasicPack);
    // Fetches the balance from the backend again, so the sum below tests what the backend has
    // recorded and not what the game added up by itself.
    AskAgain();
    EXPECT_EQ(quest.Last().m_GemAmount, 2 * Prices::Get().questMaxGems);
    EXPECT_TRUE(pack.Last().m_PurchaseSuccess);
    // The account begins with no gems, so the three rewards less the price of the pack must be the
    // whole balance.
    EXPECT_EQ(CPlayerData::m_GemAmount,
              daily.Last().m_GemAmount + quest.Last().m_GemAmount + rating.Last().m_GemAmount - pack.Last().m_GemCost);
    EXPECT_FALSE(PlayFabLogin::m_CanClaimDailyReward);
}

TEST_F(CloudCallsTest, NothingIsSpentOrGrantedWhileTheGameCannotSaveIt) {
    PassGate();
    // Enough gems for the pack, so that a refusal below cannot come from a lack of them. The game
    // learns of the new balance only by asking again.
    SetRecord("GemAmount", "500");
    AskAgain();
    const EventSpy<CFabEvent_ValidateShopPackPurchaseCallback> pack;
    const EventSpy<CFabEvent_ServerQuestCompleteCallback> quest;
    // Clears the list first, so that Sent() counts this attempt alone. True only if both the pack
    // and the quest succeed.
    const auto buy = [&] {
        m_Requests.clear();
        PlayFabLogin::Server_ValidateShopPackPurchase(EShopItem::FoilBasicPack);
        PlayFabLogin::Server_ValidateQuestCompleted(1, EQuestType::CardCollected);
        Game().Wait(0.5);
        return pack.Last().m_PurchaseSuccess && quest.Last().m_IsSuccess;
    };
    // Makes every write fail as on a full disk, while other file operations still work.
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Write; }, ENOSPC);
    CGameManager::m_HasSavedGame = false;
    ASSERT_EQ(CGameManager::Instance()->SaveGameData(), ESaveResult::Failed);
    EXPECT_FALSE(buy());
    EXPECT_EQ(pack.Count() + quest.Count(), 2) << "each is answered";
    // The refusal has to come before anything is sent. Otherwise the backend would take the gems
    // or close the quest, and the game could not save what it got for them.
    EXPECT_EQ(Sent("ValidateShopPackPurchase") + Sent("ValidateQuestCompleted2"), 0);
    EXPECT_FALSE(UpdatingServerScreen::m_IsActive);

    DataFolder::SetFaultHook({});
    // The test asks for no save here, so the game has to recover by itself within these six
    // seconds.
    Game().Wait(6);
    EXPECT_TRUE(buy());
}

TEST_F(CloudCallsTest, AFailedOrEmptyAnswerGrantsNothingAndClosesOnlyItsOwnOverlay) {
    PassGate();
    const EventSpy<CFabEvent_ServerClaimDailyRewardCallback> daily;
    const EventSpy<CFabEvent_ServerQuestCompleteCallback> quest;
    // Failed and empty answers go through the same checks, and neither may leave the overlay open.
    for (const EOutcome outcome : {EOutcome::Failed, EOutcome::Empty}) {
        m_Treatments["ClaimDailyReward"].outcome = m_Treatments["ValidateQuestCompleted2"].outcome = outcome;
        PlayFabLogin::Server_ClaimDailyReward(true);
        PlayFabLogin::Server_ValidateQuestCompleted(1, EQuestType::CardCollected);
        Game().Wait(0.2);
        EXPECT_FALSE(daily.Last().m_IsSuccess || quest.Last().m_IsSuccess || UpdatingServerScreen::m_IsActive);
    }
    // The daily claim is answered in both rounds, the quest in only one of them.
    EXPECT_EQ(daily.Count(), 2);
    EXPECT_EQ(quest.Count(), 1);

    // Stands for an overlay that some other request has opened. The update below fails without a
    // network and must not close it.
    UpdatingServerScreen::OpenScreen();
    Server().SetNetworkOn(false);
    PlayFabLogin::Server_SpecialEventDataUpdate(20, 1, false);
    Game().Wait(0.2);
    EXPECT_TRUE(UpdatingServerScreen::m_IsActive);
}

TEST_F(CloudCallsTest, PointsCountOnceAndTheNextMonthTellsThePlace) {
    PassGate();
    CPlayerData::m_HasFinishedTutorial = true;
    CPlayerData::m_GlobalPointCached = 250;
    PlayFabLogin::Server_AddGlobalPoint(250);
    // The same points are sent twice before the first answer is in. The total must be 250 and not
    // 500, with nothing left in the cache.
    PlayFabLogin::Server_AddGlobalPoint(250);
    Game().Wait(1);
    EXPECT_EQ(CPlayerData::m_GlobalPoint, 250);
    EXPECT_EQ(CPlayerData::m_GlobalPointCached, 0);

    const EventSpy<CFabEvent_GetLeaderboardSuccess> board;
    // The expected number of fetches so far. The second call, 16 seconds after the first, is
    // served from the board already held. The third, at 32 seconds, fetches a new one.
    for (const int fetches : {1, 1, 2}) {
        PlayFabLogin::PF_GetGlobalLeaderboard();
        Game().Wait(16);
        EXPECT_EQ(Sent("GetLeaderboard"), fetches);
        EXPECT_EQ(board.Last().m_GetLeaderboardResult->entries.at(0).statValue, 250);
    }

    const EventSpy<CFabEvent_ShowNewMonthLeaderboardScreen> season;
    AskAgain();
    EXPECT_EQ(season.Count(), 0);
    // No month has more than 31 days, so this lands in a later month whatever today's date is.
    WallClock::Skip(31 * 86400);
    AskAgain();
    ASSERT_EQ(season.Count(), 1);
    // Ranks count from 0, so this is the first place.
    EXPECT_EQ(season.Last().m_Rank, 0);
    EXPECT_EQ(season.Last().m_Point, 250);
    // Claiming the reward is what ends the season for this player: the next login must not show
    // the screen again, and the balance is exactly the gems for first place.
    PlayFabLogin::Server_ValidateMonthlyReward(0, season.Last().m_Version + 1, EMonsterType::None);
    AskAgain();
    EXPECT_EQ(season.Count(), 1);
    EXPECT_EQ(CPlayerData::m_GemAmount, Prices::Get().MonthlyGems(0));
}

TEST_F(CloudCallsTest, FriendsGroupsAndGuildsWorkEndToEnd) {
    // Bob's account is made in a launch of its own on the first device. The tablet has another
    // device id on the same store, so it logs in as a second player who can find him by name.
    Launch([&](Playtest&) {
        PassGate();
        PlayFabLogin::UpdateUserDisplayName("Bob");
    });
    UseFreshDevice("tablet");
    PassGate();
    const std::string me = PlayFabLogin::m_PlayerPlayFabID;
    const EventSpy<CFabEvent_FriendSearchIDResult> search;
    const EventSpy<CFabEvent_GetFriendListSuccess> friends;
    const EventSpy<CFabEvent_GetPlayerTagsSuccess> tags;
    const EventSpy<CFabEvent_GetSharedGroupDataSuccess> group;
    const EventSpy<CFabEvent_DisplayError> errors;
    PlayFabFriendGroup::PF_GetAccountInfo("Bob");
    PlayFabGuild::CreateGroup("Traders");
    PlayFabGuild::CreateGroup("Duelists");
    // The calls below need Bob's id and the ids of the guilds, which are known only when these
    // answers have arrived.
    Game().Wait(0.2);
    const std::string bob = search.Last().m_PlayfabID;

    // These are sent without waiting in between, so they must be handled in this order. The tag
    // needs Bob to be a friend already, and the list must be read before he is removed. The second
    // removal finds no friend, which is the one error expected.
    PlayFabFriendGroup::AddFriendServerCall(me, bob);
    PlayFabFriendGroup::SetFriendTags(bob, "rival");
    PlayFabFriendGroup::GetFriendsList();
    PlayFabFriendGroup::AddPlayerTagServerCall(me, "Collector");
    PlayFabFriendGroup::GetPlayerTags(me);
    PlayFabFriendGroup::CreateSharedGroupServer(me, bob);
    PlayFabFriendGroup::GetSharedGroupData(me);
    PlayFabFriendGroup::RemoveFriendServerCall(me, bob);
    PlayFabFriendGroup::RemoveFriend(bob);
    for (const auto& [guild, name] : PlayFabGuild::GroupNameById)
        PlayFabGuild::InviteToGroup(guild, PlayFabGuild::EntityKeyMaker(bob, "player"));
    Game().Wait(0.5);
    EXPECT_THAT(friends.Last().m_FriendListResult->friends.at(0).tags, ElementsAre("rival"));
    EXPECT_THAT(tags.Last().m_Result->tags, ElementsAre("Collector"));
    EXPECT_THAT(group.Last().m_Result->members, ElementsAre(me, bob));
    EXPECT_EQ(errors.Count(), 1) << "he was no friend any more";

    // Deleting a guild must also drop Bob's membership in it and leave the one in the other guild.
    PlayFabGuild::DeleteGroup(PlayFabGuild::GroupNameById.begin()->first);
    Game().Wait(0.2);
    ASSERT_EQ(PlayFabGuild::GroupNameById.size(), 1U);
    EXPECT_THAT(PlayFabGuild::EntityGroupPairs,
                ElementsAre(std::pair(bob, PlayFabGuild::GroupNameById.begin()->first)));
}

} // namespace
} // namespace ff
