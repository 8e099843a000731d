// A customer at a play table: sitting down, playing and getting up again.
#include "shopfloor/customers/Customer.h"

#include "core/numbers/Chance.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/props/PlayCard.h"
#include "shopfloor/props/PlayCardPool.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

void Customer::ActivatePlayTableCustomerWaypoint(Path waypointList, Path waypointExitList, ShelfSelector* playTable) {
    constexpr int kBeelinePercent = 75;
    // The way out starts at the chair.
    m_ChairDestination = waypointExitList.front();
    ActivateCustomer(std::move(waypointList), m_ChairDestination);
    m_WaypointExitList = std::move(waypointExitList);
    m_IsPlayTableCustomer = true;
    m_WillIgnoreNonDestinationRoomIndex = RollPercent(kBeelinePercent);
    // A chair need not overlap its table's area, so the room is taken from the table itself.
    m_TargetDestinationRoomIndex = playTable->m_RoomIndex;
    SetCurrentPlayTable(playTable);
}

void Customer::SetCurrentPlayTable(ShelfSelector* playTable) {
    m_CurrentPlayTable = playTable;
}

void Customer::SitDown() {
    m_Anim->SetBool("IsSitting", true);
    SetWalking(false);
    Object().SetPosition(m_ChairDestination->Object().Position());
    Vec3 angles = EulerAngles(Object().Rotation());
    angles.y = EulerAngles(CurrentWaypoint().Object().Rotation()).y;
    Object().SetRotation(Euler(angles.x, angles.y, angles.z));
    m_IsExiting = true;

    m_CurrentPlayCard = PlayCardPool::FindPlayCard();
    if (m_CurrentPlayCard) {
        m_CurrentPlayCard->Object().SetPosition(Object().Position());
        m_CurrentPlayCard->Object().SetRotation(Object().Rotation());
        m_CurrentPlayCard->SetDeckToPosition(*m_DeckPosition);
        m_CurrentPlayCard->ParentCardGrpToObj(*m_RightHandJoint);
    }
    m_CurrentPlayTable->OnCustomerReachedChair(this);
}

void Customer::StartPlaying(int index) {
    if (!m_IsPlayTableCustomer)
        return;
    m_IsPlaying = true;
    m_Anim->SetBool("IsPlaying", index == 0);
    m_Anim->SetBool("IsPlaying2", index != 0);
    DrawPlayingVariant();
}

void Customer::EvaluatePlaying() {
    constexpr float kSecondsOfFirstVariant = 20;
    // A game that is restored after a load can start while a player is still on the way, and needs the timer.
    if (m_IsMoving)
        return;
    m_Timer += Time::Delta();
    if (m_Timer >= kSecondsOfFirstVariant)
        DrawPlayingVariant();
}

void Customer::DrawPlayingVariant() {
    constexpr int kVariants = 3;
    m_Anim->SetInt("PlayingIndex", Random::Range(0, kVariants));
}

void Customer::ExitShop() {
    if (!m_IsPlayTableCustomer)
        return;
    m_IsPlaying = false;
    m_IsMoving = true;
    m_IsPausing = false;
    m_CurrentPlayTable = nullptr;
    ReturnPlayCard();
    m_WaypointList = m_WaypointExitList;
    m_CurrentWaypointIndex = 0;
    StartLeg();
    ShowBuyEmoteDelayed();
    for (const char* parameter : {"IsSitting", "IsPlaying", "IsPlaying2"})
        m_Anim->SetBool(parameter, false);
}

void Customer::ReturnPlayCard() {
    if (m_CurrentPlayCard)
        m_CurrentPlayCard->EndPlay();
    m_CurrentPlayCard = nullptr;
}

} // namespace ff
