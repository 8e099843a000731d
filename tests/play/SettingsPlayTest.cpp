/*
 * Works the settings sheet as a player would and checks what each control changes in sound,
 * language, saving, linked services and account deletion. Open brings the game to the shop and
 * then opens the sheet; tests of the autosave and of the hidden developer panel begin in the shop
 * itself. The developer panel depends on m_Options.isDeveloper, which the tests set before the
 * game is opened. Where success shows only in data, the tests read CPlayerData beside the screen.
 */
#include "backend/login/GameServiceManager.h"
#include "core/enums/ProgressEnums.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "host/device/DeviceServices.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/settings/Setting_UI.h"
#include "platform/text/Localisation.h"
#include "scene/kit/Stage.h"
#include "support/PlayTest.h"

#include <fstream>

namespace ff {
namespace {

using Player = CPlayerData;

class SettingsSheet : public PlayTest {
protected:
    Playtest& Open() {
        OpenShop();
        Tap({"Bar/Settings"});
        return Game();
    }
};

TEST_F(SettingsSheet, SwitchesSlidersLanguageAndLinks) {
    Playtest& game = Open();
    // A tap lands in the middle of the slider, which sets the volume to about half.
    Tap({"Music/Volume"});
    EXPECT_NEAR(SoundManager::MusicVolume(), 0.5f, 0.02f);
    Tap({"Music/Switch"});
    EXPECT_EQ(SoundManager::MusicVolume(), 1) << "a lowered volume counts as off";
    // Taken before the offset is switched on, because the next check measures how far the bar has
    // moved down from here.
    const float barHeight = game.Find("Top/Bar").Position().y;
    Tap({"Sound/Switch", "Notifications/Switch", "Offset/Switch"});
    EXPECT_NEAR(barHeight - game.Find("Top/Bar").Position().y, 45, 1);
    EXPECT_EQ(SoundManager::SFXVolume(), 0);
    EXPECT_EQ(game.TextOf("Sound/Percent"), "0");
    EXPECT_FALSE(Player::m_EnablePushNotification);

    // Both buttons must lead out of the game, so two links are recorded.
    Tap({"Buttons/Privacy", "Buttons/MoreGames"});
    ASSERT_EQ(game.App().Device().m_Links.Recorded().size(), 2u);

    Tap({"Buttons/Language", "Body/ChineseT"});
    EXPECT_EQ(Localisation::Language(), "zh-TW");
    EXPECT_TRUE(game.IsVisible("ChineseT/Lip/Face/Current"));
}

TEST_F(SettingsSheet, ALinkThatNothingCanOpenSaysSo) {
    Playtest& game = Open();
    game.App().Device().m_Links.m_HasBrowser = false;
    EXPECT_FALSE(game.Shows("The link could not be opened on this device"));
    Tap({"Buttons/Privacy"});
    EXPECT_TRUE(game.Shows("The link could not be opened on this device"));
    game.Wait(2);
    EXPECT_FALSE(game.Shows("The link could not be opened on this device"));
    EXPECT_TRUE(game.CanTap("Buttons/Terms")) << "the notice takes no taps";
}

TEST_F(SettingsSheet, TheSavingNoticeTellsHowItWentAndGoes) {
    Playtest& game = Open();
    // The second save comes too soon after the first, and must be written all the same.
    for (int save = 0; save < 2; ++save) {
        // The index rises with each save, so comparing it proves that a save was really made and
        // not merely announced.
        const int before = Player::m_SaveIndex;
        Tap({"Buttons/Save"});
        EXPECT_EQ(game.TextOf("Settings/Saving"), "Saved");
        EXPECT_GT(Player::m_SaveIndex, before);
    }
    // While the notice is up, Back must not close the sheet beneath it.
    game.Back();
    EXPECT_TRUE(game.IsVisible("Settings/Sheet"));
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Settings/Saving"));

    const std::filesystem::path moved = m_Folder.Path() / "moved";
    std::filesystem::rename(m_Options.dataFolder, moved);
    // A missing folder would simply be made again by the save. A plain file under the same name
    // can't be replaced that way, so the save has to fail.
    std::ofstream(m_Options.dataFolder) << "not a folder";
    Tap({"Buttons/Save"});
    EXPECT_TRUE(game.Shows("could not be saved"));
    // The file has to go first, since a folder can't be renamed onto a plain file.
    std::filesystem::remove(m_Options.dataFolder);
    std::filesystem::rename(moved, m_Options.dataFolder);
    game.Wait(4);
    EXPECT_FALSE(game.IsVisible("Settings/Saving"));
}

TEST_F(SettingsSheet, TheAutosaveComesEarlyAfterTheTutorialAndAfterDaysWithoutOne) {
    // The allowed gap grows with the player's age, and the pairs stand on both sides of a step: 9
    // gives 3 days but 10 gives 4, and 13 gives 4 but 14 gives 5.
    for (const auto& [age, days] : {std::pair(-1, 1), {2, 1}, {3, 2}, {9, 3}, {10, 4}, {13, 4}, {14, 5}})
        EXPECT_EQ(DaysBeforeEarlyAutosave(age), days) << age;

    // Every full save clears the count of days.
    Playtest& game = OpenShop();
    CEventManager::QueueEvent(CEventPlayer_TutorialFinished(true));
    game.Wait(4.5);
    // Set to 1 by hand so that a save can be noticed: only a full save brings it back to 0.
    Player::m_CloudSaveCountdown = 1;
    game.Wait(1);
    // Reads the cleared count and sets it to 1 again in one step, ready to show whether another
    // save follows.
    EXPECT_EQ(std::exchange(Player::m_CloudSaveCountdown, 1), 0);
    EXPECT_FALSE(game.IsVisible("Settings/Saving"));
    game.Wait(11);
    // Still 1 after eleven seconds, so the early autosave happened once and isn't repeated in the
    // same scene. After the reload it may come again.
    EXPECT_EQ(Player::m_CloudSaveCountdown, 1);

    game.Reload();
    EXPECT_TRUE(game.WaitUntil([] { return Player::m_CloudSaveCountdown == 0; }, 12));
}

TEST_F(SettingsSheet, GameServicesAreLinkedAndLeft) {
    Playtest& game = Open();
    Tap({"Buttons/GameServices", "Link/Frame/Body/Confirm"});
    EXPECT_TRUE(game.WaitUntil([&] { return !game.IsVisible("Settings/Linking"); }, 3));
    EXPECT_TRUE(GameServiceManager::IsAuthenticated());
    Tap({"Buttons/GameServices", "Unlink/Frame/Body/Confirm"});
    EXPECT_FALSE(GameServiceManager::IsAuthenticated());
}

TEST_F(SettingsSheet, ADeletionIsRequestedAndWithdrawn) {
    Playtest& game = Open();
    // Closing the confirmation keeps the player in the game, so the request can be withdrawn. The
    // last part of the test takes the other way out and quits from the same panel.
    Tap({"Buttons/DeleteAccount", "Delete/Frame/Body/Confirm", "Requested/Frame/Close"});
    EXPECT_TRUE(Player::m_IsDeletingAccount);
    Tap({"Buttons/DeleteAccount", "Withdraw/Frame/Body/Confirm", "Withdrawn/Frame/Body/Confirm"});
    EXPECT_FALSE(Player::m_IsDeletingAccount);
    Tap({"Buttons/DeleteAccount", "Delete/Frame/Body/Confirm"});
    game.TapWhenReady("Requested/Frame/Body/Quit");
    EXPECT_TRUE(game.HasQuit());
}

TEST_F(SettingsSheet, TheDeveloperPanelNeedsBothTheModeAndTheCode) {
    m_Options.isDeveloper = true;
    OpenShop();
    // Developer mode is on, but a wrong code must keep the button hidden.
    CGameManager::Instance()->m_SpecialGameMode = "guess";
    EXPECT_FALSE(Open().IsVisible("Buttons/Developer"));
    auto& settings = scene::Stage::Get<Setting_UI>();
    // The handlers are called directly, as if the hidden buttons had been pressed. They must
    // refuse by themselves, leaving the upgrade at 0 and the tutorial finished.
    settings.OnPressCheatUpgradeShopAll();
    settings.OnPressCheatResetShop(true);
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::TapPowerLevel], 0);
    EXPECT_TRUE(Player::m_HasFinishedTutorial);
}

TEST_F(SettingsSheet, TheDeveloperPanelCanStartTheGameAfresh) {
    m_Options.isDeveloper = true;
    Playtest& game = Open();
    // Gives the reset something to erase, since a new game has no gems.
    Player::m_GemAmount = 70;
    Tap({"Buttons/Developer", "Body/ResetGame"});
    EXPECT_EQ(Player::m_GemAmount, 0);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("I'm Pia"); }, 10));
}

TEST_F(SettingsSheet, TheDeveloperPanelGrantsRenamesAndResets) {
    m_Options.isDeveloper = true;
    Playtest& game = Open();
    // Starts just below the result expected further down, so the grant has to end at exactly 100.
    Player::m_UpgradeList[EUpgradeType::TapPowerLevel] = 95;
    Tap({"Buttons/Developer", "Body/Upgrades", "Body/Destiny", "Body/CoinsB", "Body/Cards", "Body/Rename"});
    game.Type("abc");
    game.Wait(0.2);
    EXPECT_EQ(game.TextOf("Shop/NameSign"), "abc");
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::TapPowerLevel], 100);
    EXPECT_EQ(Player::m_CoinValue.notation, ENumberNotation::B);

    Tap({"Body/Reset"});
    // This reset works like a rebirth: the tap power is lost, while the destiny upgrade stays at
    // 10 and one rebirth is counted.
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::TapPowerLevel], 0);
    EXPECT_EQ(Player::m_UpgradeList[EUpgradeType::DestinyExtraGold], 10);
    EXPECT_EQ(Player::m_RebornCount, 1);

    game.Wait(2);
    // The sheet has to be opened again after the reset before the panel can be reached.
    Open();
    Tap({"Buttons/Developer", "Body/ResetTutorial"});
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("I'm Pia"); }, 10));
}

} // namespace
} // namespace ff
