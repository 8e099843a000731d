/*
 * Sets card counts directly in the player's data, then pages, sorts and opens cards by tapping,
 * and reads the result from the texts on screen. The second test opens the champion album with a
 * card that is only on show and checks that closing it leaves neither the card nor its page.
 */
#include "cards/albums/CollectionChampionScreen.h"
#include "core/state/CPlayerData.h"
#include "platform/scene/Scene.h"
#include "support/ShopkeeperTest.h"

namespace ff {
namespace {

using AlbumPlayTest = ShopkeeperTest;

TEST_F(AlbumPlayTest, PagesTurnWithinTheAlbumAndEachAlbumKeepsItsOwnOrder) {
    Playtest& game = OpenEmptyShop();
    // The two cards lie in different lists, and only one counts towards the total shown below.
    CPlayerData::m_CardCollectedList[39] = 7;
    CPlayerData::m_CardCollectedDimensionList[100] = 1;
    Tap({"BottomBar/Albums", "Page/Slot3"});
    EXPECT_TRUE(game.Shows("Collected 1 / 1452"));
    EXPECT_FALSE(game.IsVisible("AlbumCard")) << "a missing card can't be viewed";

    // Ten on from page 1 is 11, and one back is 10. Ten back from there would be 0, so the pager
    // has to stop at 1.
    Tap({"Pager/NextTen", "Pager/Previous"});
    EXPECT_EQ(game.TextOf("Pager/Number"), "10/121");
    Tap({"Pager/PreviousTen"});
    EXPECT_EQ(game.TextOf("Pager/Number"), "1/121");

    // Sorting starts from page 2, yet the only card held is then in the first slot, so the album
    // must have gone back to its first page.
    Tap({"Pager/Next", "Frame/Sort", "Body/Amount", "Page/Slot0"});
    EXPECT_EQ(game.TextOf("AlbumCard/Type"), "Gold Edition Epic");
    game.Back();
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("Page/Slot0/Count"), "X7");

    Tap({"Tabs/Destiny"});
    EXPECT_EQ(game.TextOf("Page/Slot0/Count"), "");
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("Pager/Next"));
    Tap({"Tabs/Normal"});
    EXPECT_EQ(game.TextOf("Page/Slot0/Count"), "X7");
}

TEST_F(AlbumPlayTest, AChampionOnShowIsNotStoredAndItsPageGoesWithIt) {
    Playtest& game = OpenEmptyShop();
    // Kept apart from the player's list, so that the two can be compared once the screen has
    // closed.
    const List<int> won{4, -1, 8, 4, 4, 4, 4, 4, 4, 4, 4};
    CPlayerData::m_CardCollectedChampionList = won;
    Scene::Find<CollectionChampionScreen>()->OpenScreenWithTempCardAdded(static_cast<EMonsterType>(12));
    EXPECT_EQ(game.TextOf("Pager/Number"), "2/2");
    Tap({"Pager/Previous", "Page/Slot11"});
    EXPECT_EQ(game.TextOf("ChampionAlbumCard/Type"), "Champion Card");
    Tap({"ChampionAlbumCard/Close", "Pager/Next", "Frame/Close", "BottomBar/Albums", "Tabs/Champion"});
    EXPECT_EQ(CPlayerData::m_CardCollectedChampionList, won);
    EXPECT_EQ(game.TextOf("Pager/Number"), "1/1");
    Tap({"Page/Slot1"});
    EXPECT_EQ(game.TextOf("ChampionAlbumCard/Type"), "Special Event");
}

} // namespace
} // namespace ff
