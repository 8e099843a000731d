// Switches the interface's ray casters off during a drag, so that no button under the finger reacts.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class HorizontalLayout;
class Raycaster;
class VerticalLayout;

class RaycasterManager final : public CSingleton<RaycasterManager> {
public:
    static void SetUIRaycastEnabled(bool isEnabled);

    /// Freezes the layouts below this object, once they have had a second to settle.
    Routine DisableLayoutGrp();

    /// Switched along with the ray casters on and below this object.
    List<Handle<Raycaster>> m_CustomRaycasterList;
    List<Handle<HorizontalLayout>> m_HLayoutGrpExceptionList;

private:
    void OnFirstFrame() override;

    List<Handle<Raycaster>> m_RaycasterList;
    List<Handle<HorizontalLayout>> m_HLayoutGrpList;
    List<Handle<VerticalLayout>> m_VLayoutGrpList;
};

} // namespace ff
