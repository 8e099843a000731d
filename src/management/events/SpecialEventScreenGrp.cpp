/*
 * Opens the active event's screen when the floor button is pressed, and does nothing if the list
 * has none for it.
 */
#include "management/events/SpecialEventScreenGrp.h"

#include "backend/login/PlayFabLogin.h"
#include "management/events/SpecialEventScreen.h"

namespace ff {

void SpecialEventScreenGrp::OnPressSpecialEventButton() {
    const int eventId = PlayFabLogin::m_ActiveSpecialEventID;
    if (m_SpecialEventScreenList.HasIndex(eventId) && m_SpecialEventScreenList[eventId])
        m_SpecialEventScreenList[eventId]->OpenScreenAlone();
}

} // namespace ff
