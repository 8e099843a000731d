/*
 * Moves one visitor in, lets it wait and sends it out again. `ActivateNPC` dresses and starts it,
 * `OnFrame` walks it leg by leg, and `ReachEnd` decides what the end of a path means. Walking in,
 * only `m_IsMoving` is set; waiting, only `m_IsExiting`; walking out, both are, and `ExitShop`
 * relies on that.
 */
#include "shopfloor/visitors/SpecialNPC.h"

#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/RigModelData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Random.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/customers/FigureRenderer.h"
#include "shopfloor/popups/CustomerEmotePopupUI.h"
#include "shopfloor/popups/CustomerEmotePopupUIManager.h"
#include "shopfloor/waypoints/Waypoint.h"

namespace ff {

void SpecialNPC::Init(CustomerWaypoint* customerWaypoint) {
    m_CustomerManager = customerWaypoint;
    m_IsActive = false;
    ReleaseBubble();
    Object().SetActive(false);
}

void SpecialNPC::OnActivated() {
    CEventManager::ListenWhileActive(this, &SpecialNPC::CallNPCExitShop);
}

void SpecialNPC::ActivateNPC(ESpecialNPCType npcIndex, Path waypointList, Path waypointExitList) {
    m_NPCIndex = npcIndex;
    m_CanShowEmote = true;
    if (npcIndex == ESpecialNPCType::CustomerTradeCard)
        m_Mesh->DressAtRandom();
    else if (npcIndex != ESpecialNPCType::None)
        m_Mesh->Dress(Tables::RigModels().GetSpecialRigModelData(static_cast<int>(npcIndex)));

    m_WaypointExitList = std::move(waypointExitList);
    m_IsActive = true;
    Object().SetActive(true);
    StartPath(std::move(waypointList));
}

void SpecialNPC::OnFrame() {
    if (!m_IsActive || !m_IsMoving || !AdvanceLeg())
        return;
    if (IsAtPathEnd())
        ReachEnd();
    else
        StartLeg();
}

void SpecialNPC::ReachEnd() {
    m_IsMoving = false;
    if (!m_IsExiting)
        return WaitAtCounter();
    // The trader's flag and timer are reset once it has left, not when it is sent away.
    if (m_NPCIndex == ESpecialNPCType::CustomerTradeCard) {
        CPlayerData::m_NPCTradeCardHasVisitedShop = false;
        CPlayerData::m_TradeCardNPCTimer = 0;
    }
    Object().SetActive(false);
}

void SpecialNPC::WaitAtCounter() {
    constexpr float kDegreesOffCounter = 30;
    SetWalking(false);
    // `WaypointEditor` stores at most one area here, so the pick is that one; with none, the turn
    // below starts from the direction of arrival.
    if (const auto& areas = CurrentWaypoint().m_OverlappedAreaInterestList; !areas.empty())
        Object().LookAt(Random::Pick(areas)->Object().Position(), Object().Up());
    TurnAside(kDegreesOffCounter);
    // Set while still waiting, so that the next path end means gone instead of another wait.
    m_IsExiting = true;
    CustomerEmotePopupUIManager::Instance()->ShowNPCExclaimUI(this, {}, m_NPCIndex);
}

void SpecialNPC::CallNPCExitShop(const CEventPlayer_CallNPCExitShop& event) {
    if (event.m_NPCIndex == m_NPCIndex)
        ExitShop();
}

void SpecialNPC::ExitShop() {
    // Already on the way out: reversing the path again would lead back towards the counter.
    if (m_IsMoving && m_IsExiting)
        return;
    if (m_IsMoving) {
        // The way out starts at the counter, and a straight line to there would lead through walls.
        m_WaypointList.resize(static_cast<std::size_t>(m_CurrentWaypointIndex) + 2);
        // At index 3, waypoints 0 to 4 remain and become 4, 3, 2, 1, 0, ending where the visitor
        // came in.
        std::ranges::reverse(m_WaypointList);
    } else {
        m_WaypointList = m_WaypointExitList;
    }
    m_CurrentWaypointIndex = 0;
    m_IsMoving = m_IsExiting = true;
    StartLeg();
    ReleaseBubble();
}

void SpecialNPC::SetCustomerEmotePopupUI(CustomerEmotePopupUI* popupUI) {
    m_CurrentPopupUI = popupUI;
}

void SpecialNPC::ReleaseBubble() {
    if (m_CurrentPopupUI)
        m_CurrentPopupUI->EnableHideUI();
    m_CurrentPopupUI = nullptr;
}

} // namespace ff
