// The lender or the card trader on the floor: walks to the counter, waits there under a bubble until spoken to, and
// leaves when the talk is over. Hidden between visits.
#pragma once

#include "shopfloor/customers/PathWalker.h"

namespace ff {

class CustomerEmotePopupUI;
struct CEventPlayer_CallNPCExitShop;

class SpecialNPC final : public PathWalker {
public:
    void Init(CustomerWaypoint* customerWaypoint);
    /// Both paths must pass `CanWalk`.
    void ActivateNPC(ESpecialNPCType npcIndex, Path waypointList, Path waypointExitList);
    /// A visitor who has not reached the counter yet turns back.
    void ExitShop();
    void SetCustomerEmotePopupUI(CustomerEmotePopupUI* popupUI);

private:
    void OnActivated() override;
    void OnFrame() override;
    void CallNPCExitShop(const CEventPlayer_CallNPCExitShop& event);

    void ReachEnd();
    void WaitAtCounter();
    void ReleaseBubble();

    ESpecialNPCType m_NPCIndex = ESpecialNPCType::LoanItem;
    Handle<CustomerEmotePopupUI> m_CurrentPopupUI;
};

} // namespace ff
