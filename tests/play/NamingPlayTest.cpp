/*
 * Plays the prompt that asks for a shop's name, up to the stored name and the sign in the shop,
 * and the keyboard requests that typing depends on. Most tests bring the prompt up with
 * AskForName, type with Enter and finish with Confirm. Entering a name already stores it in
 * CPlayerData, but the prompt stays open until the confirmation, so a test can look at the name
 * between the two steps. Backend state matters as well: a name can come back from the cloud, be
 * taken by another device or be sent without a connection.
 */
#include "backend/login/PlayFabLogin.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/InputEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/save/CSaveLoad.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/naming/ShopName.h"
#include "platform/input/Keyboard.h"
#include "shell/input/TouchKeyboardManager.h"
#include "support/PlayTest.h"

namespace ff {
namespace {

class Naming : public PlayTest {
protected:
    /// A shop without a name is asked for one when the away report closes.
    Playtest& AskForName(std::string current = CPlayerData::kUnnamedShop) {
        // The name is set once the shop is open and before the event is queued, so that the game
        // finds it in place when it handles the event.
        Playtest& game = OpenShop();
        CPlayerData::SetPlayerName(std::move(current));
        CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
        game.Wait(0.5);
        return game;
    }
    void Enter(std::string_view name) {
        Game().Tap("Body/Field");
        Game().Type(name);
        Game().Wait(0.5);
    }
    // Takes two taps: the prompt's own button, then the Yes of a question that needs a moment to
    // appear.
    void Confirm() {
        Game().Tap("Naming/Prompt/Frame/Body/Confirm");
        Game().Wait(0.3);
        Game().Tap("Body/Yes");
        Game().Wait(0.5);
    }
    bool IsOpen() { return Game().IsVisible("Naming/Prompt"); }
};

TEST_F(Naming, TheCloudCopyBringsTheNameAndTheFameBackWhenBothSavesAreLost) {
    Launch([](Playtest& game) {
        game.WaitForShop();
        PlayFabLogin::UpdateUserDisplayName("Dragon Den");
        CPlayerData::SetPlayerName("Dragon Den");
        // Gain and loss net to 3000, which both fame figures must show after the restore.
        CEventManager::QueueEvent(CEventPlayer_AddFame(4000, true));
        CEventManager::QueueEvent(CEventPlayer_AddFame(-1000, true));
        game.Wait(1);
        game.Quit();
    });
    // Both files have to go, or the launch could still load a local save. The first character is
    // cut because joining a path that starts with a slash would discard the data folder.
    for (const std::string_view file : {CSaveLoad::m_FileName, CSaveLoad::m_BackupFileName})
        std::filesystem::remove(m_Options.dataFolder / file.substr(1));
    m_PlaysTutorial = true;
    Playtest& game = OpenShop();
    CEventManager::QueueEvent(CEventPlayer_OnCloseOfflineReportScreen());
    game.Wait(1);
    EXPECT_EQ(CPlayerData::PlayerName(), "Dragon Den");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CPlayerData::m_FamePoint, 3000);
    EXPECT_EQ(CPlayerData::m_TotalFameAdd, 3000);
}

TEST_F(Naming, ANameIsCheckedCutAndPutOnTheSignAsPlainText) {
    Playtest& game = AskForName();
    // Blanks alone count as an empty name, not as one of three characters.
    Enter("   ");
    EXPECT_TRUE(game.Shows("Name can't be empty"));
    Enter("ab");
    EXPECT_TRUE(game.Shows("Name is too short"));

    // The last character would be the twentieth and twenty-first unit.
    Enter("<b>a_b,c`d & XXX {}😀");
    Confirm();
    EXPECT_FALSE(IsOpen());
    // Underscore, comma and backtick each become a space, while the tag, the ampersand and the
    // braces stay. The emoji is dropped whole rather than split, which leaves 19 characters.
    EXPECT_EQ(CPlayerData::PlayerName(), "<b>a b c d & XXX {}");
    EXPECT_EQ(game.TextOf("Shop/NameSign"), CPlayerData::PlayerName());
    EXPECT_TRUE(GameInstance::m_CanDragMainMenuSlider);

    // The same event with a name already set must not bring up the prompt.
    AskForName("Named");
    EXPECT_FALSE(IsOpen());
}

TEST_F(Naming, ANameThatIsTakenGetsANumber) {
    // Both launches share this backend file. The second one gets its own data folder and device
    // id, so it meets the first one's name as a different player.
    m_Options.backendFile = m_Folder.Path() / "backend.db";
    Launch([&](Playtest&) {
        AskForName();
        Enter("Dragon Den");
    });
    m_Options.dataFolder = m_Folder.Path() / "other-device";
    m_Options.deviceId = "other";
    Playtest& game = AskForName();
    Enter("Dragon Den");
    EXPECT_TRUE(game.Shows("Name is in use"));
    EXPECT_TRUE(CPlayerData::PlayerName().starts_with("Dragon Den"));
    EXPECT_TRUE(std::isdigit(CPlayerData::PlayerName().back()));
}

TEST_F(Naming, ANameSentWhileTheConnectionIsDownIsKeptAsTyped) {
    Playtest& game = AskForName();
    // The connection goes before the name is typed, so nothing can report it as taken, and no
    // number is added.
    game.SetNetwork(false);
    Enter("Corner Shop");
    EXPECT_FALSE(game.Shows("Name is in use"));
    EXPECT_EQ(CPlayerData::PlayerName(), "Corner Shop");
    Confirm();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game.TextOf("Shop/NameSign"), "Corner Shop");
}

TEST_F(Naming, WithoutAKeyboardOrALoginTheFieldIsReleasedAndANameIsProposed) {
    AskForName();
    Keyboard::SetAvailable(false);
    Game().Tap("Body/Field");
    // Without a login id the confirmation doesn't finish: it leaves a valid proposed name in place
    // and the prompt open for another go.
    PlayFabLogin::m_PlayerPlayFabID.clear();
    Confirm();
    EXPECT_TRUE(IsOpen()) << "the proposal has to be confirmed";
    EXPECT_TRUE(IsValidShopName(CPlayerData::PlayerName()));

    Keyboard::SetAvailable(true);
    Enter("My own");
    Confirm();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(CPlayerData::PlayerName(), "My own");
}

struct Answers : Tracked {
    void OnAnswer(const CEventPlayer_WaitForKeyboardInput& event) { texts.push_back(event.m_Text); }
    std::vector<std::string> texts;
};

TEST_F(Naming, TheKeyboardTakesOneRequestAtATimeAndAnswersItOnce) {
    Playtest& game = Game();
    game.Step();
    Answers answers;
    CEventManager::AddListener(&answers, &Answers::OnAnswer);
    // Losing focus answers with the text, cancelling with an empty one. The request for "other" is
    // refused while the first is pending, and no answer comes for it.
    for (const EKeyboardStatus end : {EKeyboardStatus::LostFocus, EKeyboardStatus::Cancelled}) {
        EXPECT_TRUE(TouchKeyboardManager::StartInput("a_b", 0, false, false));
        EXPECT_FALSE(TouchKeyboardManager::StartInput("other", 5, false, true));
        Keyboard::Finish(end);
        game.Step(3);
    }
    EXPECT_TRUE(TouchKeyboardManager::StartInput("never answered", 0, false, false));
    // Cancelling from the game's side drops the request silently, so the list below holds two
    // answers for three accepted requests.
    TouchKeyboardManager::CancelInput();
    game.Step(3);
    EXPECT_EQ(answers.texts, (std::vector<std::string>{"a_b", ""}));
}

} // namespace
} // namespace ff
