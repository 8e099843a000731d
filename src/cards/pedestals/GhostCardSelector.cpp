#include "cards/pedestals/GhostCardSelector.h"

#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/pedestals/PedestalRules.h"
#include "shell/input/TouchManager.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

void GhostCardSelector::Init(GhostCardDisplayScreen* screen) {
    m_GhostCardDisplayScreen = screen;
    m_HasInit = true;
}

void GhostCardSelector::OnPressDisplay(int index) {
    if (ArePedestalsInUse())
        Select(index, false);
}

void GhostCardSelector::Select(int index, bool isCycling) {
    if (!TouchManager::AllowsButtonPress())
        return;
    ShopGameMode::Instance()->SelectGhostCardDisplay(index, m_FocusTargetList[index], isCycling);
    // The hub refuses while a shelf is being edited, and nothing would hide the ring again.
    if (m_HasInit && m_GhostCardDisplayScreen->m_IsScreenOpen)
        ShowRingAt(index);
}

bool GhostCardSelector::HasCardOnDisplay() const {
    return m_HasInit && m_GhostCardDisplayScreen->HasCardOnDisplay();
}

} // namespace ff
