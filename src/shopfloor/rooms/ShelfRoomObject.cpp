/*
 * Compares one room's number with the highest unlocked one and shows the result through a group,
 * the object itself or a material. `Init` does all of this from the current player data, so events
 * can run it as often as they come.
 */
#include "shopfloor/rooms/ShelfRoomObject.h"

#include "core/events/AppEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/render/Renderers.h"

namespace ff {

void ShelfRoomObject::OnCreated() {
    if (m_ShowWhenUnlcoked)
        m_WaypointGrp->SetActive(false);
}

template <class Event>
void ShelfRoomObject::OnRoomMayHaveChanged(const Event&) {
    Init();
}

void ShelfRoomObject::OnActivated() {
    CEventManager::ListenWhileActive(this, &ShelfRoomObject::OnRoomMayHaveChanged<CEventPlayer_NewRoomUnlocked>);
    CEventManager::ListenWhileActive(this, &ShelfRoomObject::OnRoomMayHaveChanged<CFabEvent_FinishPlayfabDataLoading>);
    CEventManager::ListenWhileActive(this, &ShelfRoomObject::OnFinishHideLoadingScreen);
}

void ShelfRoomObject::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    if (!m_HasInit)
        Init();
}

void ShelfRoomObject::Init() {
    m_HasInit = true;
    // With room 2 the highest unlocked, room 2 is open and room 3 is closed.
    const bool isClosed = CPlayerData::m_UnlockedRoom < m_RoomIndex;
    // If both flags are set, the group wins and the object stays.
    if (m_ShowWhenUnlcoked)
        m_WaypointGrp->SetActive(!isClosed);
    else if (m_HideWhenUnlcoked)
        Object().SetActive(isClosed);
    else
        m_Mesh->m_Material = isClosed ? m_LockedMat : m_NormalMat;
}

} // namespace ff
