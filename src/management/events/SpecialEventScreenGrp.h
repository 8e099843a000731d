// Leads the shop floor's one event button to the screen of whichever event is on.
#pragma once

#include "platform/List.h"
#include "platform/scene/Component.h"

namespace ff {

class SpecialEventScreen;

class SpecialEventScreenGrp final : public Component {
public:
    void OnPressSpecialEventButton();

    /// By event id, so the first is empty.
    List<Handle<SpecialEventScreen>> m_SpecialEventScreenList;
};

} // namespace ff
