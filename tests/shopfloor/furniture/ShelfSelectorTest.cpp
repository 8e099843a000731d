/*
 * Checks how shelves on a built shop floor follow the shared inventory and player data. The tests
 * write the static data first, then call Init, open a room or run the engine, and only then read
 * the shelf. Stock, unlocking and play table time are covered in turn.
 */
#include "platform/render/Renderers.h"
#include "platform/ui/Label.h"
#include "scene/floor/ShopFloorFixture.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff::scene {
namespace {

class ShelfSelectorTest : public ShopFloorFixture {
protected:
    ShelfSelector& Shelf(EShelfType type) const { return *m_Floor->m_Shelves[type]; }

    // A slot counts as filled when its renderer's mesh has vertices, so a slot object that is
    // present but has an empty mesh is left out.
    static int ItemsShown(const ShelfSelector& shelf) {
        return static_cast<int>(
            std::ranges::count_if(shelf.m_ItemPlacementGrp->GetAllBelow<MeshRenderer>(),
                                  [](const MeshRenderer* slot) { return !slot->m_Mesh.Data().vertices.empty(); }));
    }
};

TEST_F(ShelfSelectorTest, GoodsAppearWhenStockedAndVanishWhenSold) {
    ShelfSelector& counter = Shelf(EShelfType::CounterFront);
    CPlayerData::m_IsShelfUnlocked[EShelfType::CounterFront] = false;
    counter.Init();
    EXPECT_TRUE(counter.m_UnlockedMeshGrp->IsShown()) << "the counter is open whatever its flag says";

    const int capacity = InventoryBase::GetShelfMaxCapacity(counter.m_ShelfType);
    for (int type = 0; type < kItemTypeCount; ++type) {
        InventoryBase::AddShelfItem(counter.m_ShelfType, static_cast<EItemType>(type), capacity);
        m_Engine.Run(0.05f);
        EXPECT_EQ(counter.m_CapacityText->Shown(), "100%");
        EXPECT_EQ(ItemsShown(counter), counter.m_ItemPlacementGrp->Children().Count());

        // Taking out the full amount leaves the shelf empty for the next item type, which again
        // has to fill every slot by itself.
        InventoryBase::RemoveShelfItem(counter.m_ShelfType, static_cast<EItemType>(type), capacity);
        m_Engine.Run(0.05f);
        EXPECT_EQ(counter.m_CapacityText->Shown(), "0%");
        EXPECT_EQ(ItemsShown(counter), 0);
    }
}

TEST_F(ShelfSelectorTest, ABoughtTableIsLockedUntilItsRoomOpensAgain) {
    ShelfSelector& table = Shelf(EShelfType::Room4TableB);
    // The saved flag says unlocked, yet Init has to leave the table locked and without a chair to
    // offer until its room opens.
    CPlayerData::m_IsShelfUnlocked[table.m_ShelfType] = true;
    CPlayerData::m_PlayTableLevelList[1] = 4;
    table.Init();
    EXPECT_FALSE(InventoryBase::IsShelfUnlocked(table.m_ShelfType));
    EXPECT_EQ(table.GetAvailableChairIndex(), ShelfSelector::kNoChair);

    // Opening room 2 is not enough for this table; room 3 is the one that frees it. Only entry 1
    // of the level list was raised, so Room4TableA stays locked.
    OpenRoom(2);
    EXPECT_FALSE(table.m_IsShelfUnlocked);
    OpenRoom(3);
    EXPECT_TRUE(InventoryBase::IsShelfUnlocked(table.m_ShelfType));
    EXPECT_NE(table.GetAvailableChairIndex(), ShelfSelector::kNoChair);
    EXPECT_FALSE(Shelf(EShelfType::Room4TableA).m_IsShelfUnlocked);
}

TEST_F(ShelfSelectorTest, TimeAwayCountsOnlyForAGameThatWasOn) {
    for (int seated = 0; seated <= ShelfSelector::kBothChairs; ++seated) {
        CPlayerData::m_PlayTableChairReachedIndexList[0] = seated;
        CPlayerData::m_PlayTableTimePassedList[0] = 20;
        Shelf(EShelfType::Room4TableA).EvaluateOfflineTimePassed(100);
        // With both chairs taken the 100 seconds away are added to the 20 already played, giving
        // 120. With any lower value there is no game, and the stored 20 is cleared to 0.
        EXPECT_EQ(CPlayerData::m_PlayTableTimePassedList[0], seated == ShelfSelector::kBothChairs ? 120 : 0);
    }
}

} // namespace
} // namespace ff::scene
