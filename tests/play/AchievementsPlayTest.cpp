/*
 * Performs one deed for each achievement in a single shop that lives through the whole table.
 * Progress must be below 100 before a deed and at 100 after it, so an achievement that an earlier
 * deed already completed fails the test. The helpers set up most of the state directly and leave
 * the last step to taps or events, which is where the game itself has to notice the deed.
 */
#include "core/events/CardEvents.h"
#include "support/ServicesPlayTest.h"

namespace ff {
namespace {

class EarningAchievements : public ServicesPlayTest {
protected:
    void Restart() {
        Game().Reload();
        Game().WaitForShop();
    }

    // The wealth is set anew for each purchase, so that prices play no part. The sheet has to be
    // scrolled to the row before its button can be tapped, and the last tap on the bottom bar
    // closes the sheet for the next deed.
    void BuySupply(int supply) {
        SetWealth({ENumberNotation::Qi, 900}, 1'000'000);
        const std::string buy = "Row" + std::to_string(supply) + "/Buy";
        Tap({"BottomBar/Upgrades"});
        Game().Scroll(buy);
        Tap({buy, "Body/Ok", "BottomBar/Upgrades"});
    }

    // Opens the rooms before this one directly and this one by a tap. For room 3, two are opened
    // beforehand and the third is the deed.
    void OpenRoom(int room) {
        OpenRooms(room - 1);
        Restart();
        Tap({"Body/Open"});
        Game().Wait(3);
    }

    void OpenFoilPack(std::string_view offer) {
        SetGems(Game(), 10'000);
        Tap({"Gems/Plus", offer});
        // The condition does work as well: each time Collect isn't there yet, it taps near the
        // screen's edge to move the opening along. A failed assertion leaves only this helper, and
        // the progress check after the deed then fails too.
        ASSERT_TRUE(Game().WaitUntil([&] {
            if (Game().CanTap("Reward/Collect"))
                return true;
            Game().Tap(Vec2(8, 800));
            return false;
        }));
        Tap({"Reward/Collect", "BottomBar/Shop"});
    }

    // Clears what earlier packs added and gives one copy each of the first `cards` entries, so 20
    // fills entries 0 to 19. The pack opened afterwards goes through the game's own way of adding
    // cards.
    void OpenAPackWithAnAlbumOf(int cards) {
        std::ranges::fill(CPlayerData::m_CardCollectedList, 0);
        std::fill_n(CPlayerData::m_CardCollectedList.begin(), cards, 1);
        OpenFoilPack("BasicFoil/Buy");
    }

    void FindTheArtifacts() {
        using enum EMonsterType;
        for (const auto artifact : {AncientArtifactTopL, AncientArtifactTopR, AncientArtifactBtmL, AncientArtifactBtmR})
            CPlayerData::AddCard(artifact, ECardBorderType::Base, false, 1, false);
        CEventManager::QueueEvent(CEventPlayer_RolledAncientArtifact(AncientArtifactBtmR));
        Tap({"Fanfare/Continue"});
        while (Game().CanTap("Dialog/Box/Next"))
            Tap({"Dialog/Box/Next"});
    }

    // Sets the count one short, so that the confirmed rebirth is number `count`: for 5 it starts
    // from 4. The artifacts are looked for only if some are lacking, and only the first rebirth
    // has a second prompt to confirm.
    void BeReborn(int count) {
        if (CPlayerData::GetUnlockedAncientArtifactAmount() < kAncientArtifactCount)
            FindTheArtifacts();
        CPlayerData::m_RebornCount = count - 1;
        CPlayerData::m_TutorialDestinyCardFinished = true;
        Tap({"Ready/Reborn", "Confirmation/Frame/Body/Confirm"});
        if (count == 1)
            Tap({"FirstTime/Frame/Body/Confirm"});
        Game().Wait(15);
    }
};

TEST_F(EarningAchievements, EachIsCompletedByItsOwnDeedAndNoEarlierOne) {
    using enum EAchievementID;
    // The order matters. Were a rebirth to come before the artifacts' own row, BeReborn would find
    // them itself and complete that achievement too early. The collector rows likewise go from the
    // smallest album to the largest.
    const std::pair<EAchievementID, std::function<void()>> deeds[]{
        {achievementUnlockCommonCardBox, [&] { BuySupply(1); }},
        {achievementUnlockRareCardPack, [&] { BuySupply(2); }},
        {achievementUnlockRareCardBox, [&] { BuySupply(3); }},
        {achievementUnlockEpicCardPack, [&] { BuySupply(4); }},
        {achievementUnlockEpicCardBox, [&] { BuySupply(5); }},
        {achievementUnlockLegendaryCardPack, [&] { BuySupply(6); }},
        {achievementUnlockLegendaryCardBox, [&] { BuySupply(7); }},
        {achievementOpenFoilCommon, [&] { OpenFoilPack("BasicFoil/Buy"); }},
        {achievementOpenFoilRare, [&] { OpenFoilPack("RareFoil/Buy"); }},
        {achievementOpenFoilEpic, [&] { OpenFoilPack("EpicFoil/Buy"); }},
        {achievementOpenFoilLegendary, [&] { OpenFoilPack("LegendaryFoil/Buy"); }},
        {achievementCollector1, [&] { OpenAPackWithAnAlbumOf(20); }},
        {achievementCollector2, [&] { OpenAPackWithAnAlbumOf(100); }},
        {achievementCollector3, [&] { OpenAPackWithAnAlbumOf(250); }},
        {achievementCollector4, [&] { OpenAPackWithAnAlbumOf(500); }},
        {achievementCollector5, [&] { OpenAPackWithAnAlbumOf(600); }},
        {achievementUnlockRoom1, [&] { OpenRoom(1); }},
        {achievementUnlockRoom2, [&] { OpenRoom(2); }},
        {achievementUnlockRoom3, [&] { OpenRoom(3); }},
        {achievementCollectAncientArtifact, [&] { FindTheArtifacts(); }},
        {achievementDF1, [&] { BeReborn(1); }},
        {achievementDF5, [&] { BeReborn(5); }},
        {achievementDF20, [&] { BeReborn(20); }},
    };
    // An achievement added without a deed stops the build here. A row entered twice would pass
    // this count but fail the check below 100 on its second run.
    static_assert(std::size(deeds) == kAchievementCount);

    OpenEmptyShop();
    SignIn();
    UnlockBasicPacks();
    for (const auto& [id, deed] : deeds) {
        SCOPED_TRACE(AchievementManager::GetAllIds().at(static_cast<std::size_t>(id)));
        ASSERT_LT(Progress(id), 100);
        deed();
        ASSERT_EQ(Progress(id), 100);
    }
}

} // namespace
} // namespace ff
