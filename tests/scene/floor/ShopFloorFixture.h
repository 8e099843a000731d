// The shop floor alone, without screens, customers or services.
#pragma once

#include <gtest/gtest.h>

#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "scene/floor/ShopFloor.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/rooms/ShelfUnlockRoom.h"

namespace ff::scene {

class ShopFloorFixture : public testing::Test {
protected:
    ShopFloorFixture() { m_Engine.Run(0.1f); }

    // The room number is stored before the event is queued, so listeners find it current. Opening
    // room 1 hides the locks of rooms 0 and 1 and shows the later ones.
    void OpenRoom(int room) {
        CPlayerData::m_UnlockedRoom = room;
        CEventManager::QueueEvent(CEventPlayer_NewRoomUnlocked());
        for (const ShelfUnlockRoom* lock : m_Floor->m_Locks)
            lock->Object().SetActive(lock->m_RoomIndex > room);
        m_Engine.Run(0.05f);
    }

    // Must stay declared before m_Engine, whose construction runs the callback that assigns it.
    Handle<ShopFloor> m_Floor;
    Engine m_Engine{[this] {
        Scene::Create("PlayerData").Add<CPlayerData>();
        m_Floor = BuildShopFloor();
    }};
};

} // namespace ff::scene
