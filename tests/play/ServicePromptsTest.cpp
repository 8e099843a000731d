/*
 * Drives the prompts that ask something of the player or send them out of the game: rating,
 * promotion, next game, update, error report and newsletter. Several open when the away report is
 * closed, so the fixture's helpers play through that report and tell whether a prompt followed.
 * Opened links are recorded, and the tests compare their text to see where the player would have
 * gone. Gems are compared with the amounts in Prices, mostly after a second chance to pay, because
 * a reward must be given once.
 */
#include "core/events/ServiceEvents.h"
#include "platform/Application.h"
#include "platform/backend/Prices.h"
#include "services/prompts/RateScreen.h"
#include "support/ServicesPlayTest.h"

namespace ff {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ServicePrompts : public ServicesPlayTest {
protected:
    // Looks at the moment the report closes, so a prompt that comes later counts as not opened.
    bool OpensAfterAwayReport(std::string_view prompt) {
        ReturnToAwayReport();
        CloseAwayReport();
        return Game().IsVisible(prompt);
    }
    /// Not straight after the report, but once the player has had a while in the shop.
    bool AsksForRatingAfterAwayReport() {
        // This check is made on every call, so a test that expects no rating prompt also proves
        // that none appeared too early.
        EXPECT_FALSE(OpensAfterAwayReport("RateGame/Prompt")) << "straight after the away report";
        Game().Wait(RateScreen::kSecondsAfterAwayReport + 1);
        return Game().IsVisible("RateGame/Prompt");
    }
};

TEST_F(ServicePrompts, AGrownShopIsAskedForARatingAndPaidOnce) {
    Playtest& game = OpenEmptyShop();
    // 50K is still too little and 51K is enough, so the limit itself doesn't count as grown.
    CPlayerData::m_HighestValueReached = {ENumberNotation::K, 50};
    EXPECT_FALSE(AsksForRatingAfterAwayReport());
    CPlayerData::m_HighestValueReached = {ENumberNotation::K, 51};
    ASSERT_TRUE(AsksForRatingAfterAwayReport());

    Tap({"Question/Yes", "Happy/Rate"});
    EXPECT_THAT(Links(), ElementsAre(HasSubstr("android")));
    EXPECT_FALSE(AsksForRatingAfterAwayReport());
    EXPECT_EQ(CPlayerData::m_GemAmount, Prices::Get().ratingGems) << "the answer and the resume both try to pay";
    EXPECT_THAT(Reported("RateGame"), ElementsAre(HasSubstr(R"("YesRate":1)")));

    // The reload discards what the scene remembered about the payment. The event then opens the
    // prompt directly, past the conditions that would keep it closed.
    game.Reload();
    game.WaitForShop();
    CEventManager::QueueEvent(CEventUI_OpenRateScreen(0));
    Tap({"Question/Yes", "Happy/Rate"});
    game.Wait(1);
    EXPECT_EQ(CPlayerData::m_GemAmount, Prices::Get().ratingGems) << "a new scene has forgotten, the backend has not";
}

TEST_F(ServicePrompts, TheServerCanSkipTheQuestionAndAFailedAnswerPaysNothing) {
    OpenEmptyShop();
    // At this value the prompt opens at its direct page, without asking first whether the player
    // is happy.
    PlayFabLogin::m_PowerData = 100;
    FailCalls(Game(), "RateGame");
    CEventManager::QueueEvent(CEventUI_OpenRateScreen(0));
    Tap({"Direct/Rate"});
    // Leaving and coming back is the moment when the reward would be paid. The game still counts
    // as rated, but the failed call must leave the gems at zero.
    Game().Away(1);
    Game().Wait(1);
    EXPECT_TRUE(CPlayerData::m_HasRatedGame);
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
}

TEST_F(ServicePrompts, AnUnhappyPlayerWritesAMailAndIsNotAskedAgain) {
    OpenEmptyShop();
    // Far above the 50K limit, so the value reached can't be what keeps the second prompt away.
    CPlayerData::m_HighestValueReached = {ENumberNotation::M, 1};
    ASSERT_TRUE(AsksForRatingAfterAwayReport());
    Tap({"Question/No", "Unhappy/Write"});
    EXPECT_THAT(Links(), ElementsAre("mailto:feedback@example.org?subject=Qov%20Shop%20Feedback"
                                     "&body=Feedback%0D%0APlease%20write%20to%20me."));
    EXPECT_THAT(Reported("RateGame"), ElementsAre(HasSubstr(R"("YesRate":0)")));
    EXPECT_FALSE(AsksForRatingAfterAwayReport());
    EXPECT_EQ(CPlayerData::m_GemAmount, 0);
}

TEST_F(ServicePrompts, APromotionIsShownOnceFromTheSecondDay) {
    OpenEmptyShop();
    EXPECT_FALSE(OpensAfterAwayReport("Promotion/Prompt"));
    // The first try, before this line, must show nothing. From age 2 the promotion comes after the
    // report, and once seen it stays away.
    GameInstance::m_PlayerAge = 2;
    ASSERT_TRUE(OpensAfterAwayReport("Promotion/Prompt"));
    Tap({"Body/Visit"});
    EXPECT_THAT(Links(), ElementsAre(HasSubstr("more-games/b?")));
    Game().Back();
    EXPECT_FALSE(OpensAfterAwayReport("Promotion/Prompt"));
}

TEST_F(ServicePrompts, TheNextGameLinksToTheStoreOfTheDevice) {
    OpenShop();
    // Changes only the kind of device, so the ending of the link shows that the store is chosen
    // when the player taps.
    Application::m_DeviceKind = EDeviceKind::Ios;
    Tap({"BottomBar/Shop"});
    Game().Scroll("NextGame/Open");
    Tap({"NextGame/Open", "Body/Visit"});
    EXPECT_THAT(Links(), ElementsAre(EndsWith("next-game/ios")));
    EXPECT_TRUE(Game().IsVisible("Preregister/Prompt"));
}

TEST_F(ServicePrompts, ANewerVersionStopsAtTheUpdatePanel) {
    // Set before the game gets under way, because the version is compared during loading and the
    // shop must not be reached. "1.6" is shown with two decimals as "1.60".
    Game().Backend().Rules().gameVersion = "1.6";
    Playtest& game = Game();
    game.Wait(20);
    EXPECT_TRUE(game.IsVisible("Loading/Cover"));
    EXPECT_EQ(game.TextOf("Latest/Number"), "1.60");
    game.Tap("Body/Update");
    EXPECT_THAT(Links(), ElementsAre(HasSubstr("android")));
    // Once the store has been opened the game asks to quit, so the outdated version can't be
    // played on.
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ServicePrompts, AnErrorReportCarriesItsText) {
    OpenShop();
    Tap({"Bar/Settings", "Buttons/Report", "Body/Write", "ErrorReport/Frame/Close"});
    // The report opened from the settings has no text of its own, while this one carries "a&b".
    // Its ampersand has to become %26, or the mail program would take it for the end of the body.
    CEventManager::QueueEvent(CEventPlayer_OpenCrashReportScreen("a&b"));
    Tap({"Body/Write"});
    EXPECT_THAT(Links(), ElementsAre(EndsWith("&body=My%20Body%0D%0A"), EndsWith("&body=My%20Body%0D%0Aa%26b")));
}

// The newsletter's guide is read in the browser, and the shop has sold meanwhile.
TEST_F(ServicePrompts, APromptThatOpensOverAnotherIsDrawnOnTopAndGoesFirst) {
    Playtest& game = OpenEmptyShop();
    Tap({"BottomBar/Shop", "Newsletter/Open", "Form/Guide"});
    ReturnToAwayReport();
    EXPECT_TRUE(game.CanTap("AwayReport/Prompt/Frame/Close"));
    EXPECT_FALSE(game.CanTap("Form/Confirm"));

    // Each Back closes only the prompt on top: first the report, which uncovers the form, then the
    // form.
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("AwayReport/Prompt"));
    EXPECT_TRUE(game.CanTap("Form/Confirm"));
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Form/Confirm"));
}

TEST_F(ServicePrompts, ASignUpPageThatNothingCanOpenIsNoSignUp) {
    Playtest& game = OpenEmptyShop();
    game.App().Device().m_Links.m_HasBrowser = false;
    Tap({"BottomBar/Shop", "Newsletter/Open", "Form/Address"});
    game.Type("ann@example.org");
    Tap({"Form/Confirm"});
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("The sign-up page could not be opened"); }, 2));
    EXPECT_FALSE(game.Shows("Thank you!"));
    EXPECT_FALSE(game.Shows("The link could not be opened")) << "one message, in the panel";
    // The flag must stay clear after a failure, since it is what marks the player as signed up.
    EXPECT_FALSE(CPlayerData::m_SubscribedEmail);

    game.App().Device().m_Links.m_HasBrowser = true;
    // The address isn't typed again, so the form must have kept it through the failed attempt.
    Tap({"Form/Confirm"});
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Thank you!"));
    EXPECT_TRUE(CPlayerData::m_SubscribedEmail);
}

TEST_F(ServicePrompts, TheNewsletterTakesAnAddressIntactAndPaysAtTheNextLaunch) {
    Launch([&](Playtest& game) {
        OpenEmptyShop();
        const auto fill = [&](std::string_view field, std::string_view text) {
            Tap({field});
            game.Type(text);
        };
        Tap({"BottomBar/Shop", "Newsletter/Open"});
        // A name with the address in brackets is refused before a link is made or the player is
        // marked as subscribed.
        fill("Form/Address", "Ann <ann@example.org>");
        Tap({"Form/Confirm"});
        EXPECT_TRUE(game.Shows("Invalid Email Address"));
        EXPECT_THAT(Links(), IsEmpty());
        EXPECT_FALSE(CPlayerData::m_SubscribedEmail);

        fill("Form/Address", "r&d+news_1@example.org");
        fill("Form/Name", "Zoë & Co");
        Tap({"Form/Confirm", "Thanks/Ok"});
        // Characters with a meaning in a link must arrive as plain text. The & becomes %26, the +
        // becomes %2B where it would otherwise be read as a space, and ë becomes its two UTF-8
        // bytes, %C3%AB.
        EXPECT_THAT(Links(),
                    ElementsAre(EndsWith("&EMAIL=r%26d%2Bnews_1%40example.org&FNAME=Zo%C3%AB%20%26%20Co&group=4")));
        game.Wait(6);
        game.Quit();
    });
    Launch([&](Playtest& game) {
        OpenShop().Wait(6);
        EXPECT_EQ(CPlayerData::m_GemAmount, Prices::Get().newsletterGems);
        game.Quit();
    });

    // A third launch shows that the reward isn't paid again and that both ways to the newsletter
    // are gone, while its neighbour in the shop remains.
    OpenShop();
    Tap({"BottomBar/Shop"});
    EXPECT_EQ(CPlayerData::m_GemAmount, Prices::Get().newsletterGems);
    EXPECT_FALSE(Game().IsVisible("Newsletter/Open"));
    EXPECT_TRUE(Game().CanTap("MoreGames/Open"));
    Tap({"Bar/Settings"});
    EXPECT_FALSE(Game().IsVisible("Buttons/Newsletter"));
}

} // namespace
} // namespace ff
