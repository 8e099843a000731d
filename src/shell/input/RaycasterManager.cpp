/*
 * Collects the ray casters and layouts below this object once, in the first frame, and later
 * switches each list as a whole. What the search finds hidden at that moment is left out and keeps
 * its own state. DisableLayoutGrp needs the lists filled by the time its wait ends.
 */
#include "shell/input/RaycasterManager.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace ff {

namespace {

constexpr float kLayoutSettleSeconds = 1;

template <class T>
List<Handle<T>> ShownBelow(SceneObject& object) {
    auto components = object.GetAllBelow<T>();
    std::erase_if(components, [](const Handle<T>& component) { return !component->Object().IsShown(); });
    return components;
}

template <class T>
void SetAllEnabled(const List<Handle<T>>& components, bool isEnabled) {
    // A handle can have gone empty since the first frame, and is then skipped.
    for (const auto& component : components)
        if (component)
            component->SetEnabled(isEnabled);
}

} // namespace

void RaycasterManager::SetUIRaycastEnabled(bool isEnabled) {
    SetAllEnabled(Instance()->m_RaycasterList, isEnabled);
}

void RaycasterManager::OnFirstFrame() {
    m_RaycasterList = ShownBelow<Raycaster>(Object());
    // These are taken as they are, hidden or not, and need not lie below this object.
    m_RaycasterList.insert(m_RaycasterList.end(), m_CustomRaycasterList.begin(), m_CustomRaycasterList.end());
    m_VLayoutGrpList = ShownBelow<VerticalLayout>(Object());
    m_HLayoutGrpList = ShownBelow<HorizontalLayout>(Object());
    std::erase_if(m_HLayoutGrpList, [this](const auto& layout) { return m_HLayoutGrpExceptionList.Contains(layout); });
}

Routine RaycasterManager::DisableLayoutGrp() {
    co_await Wait(kLayoutSettleSeconds);
    SetAllEnabled(m_HLayoutGrpList, false);
    SetAllEnabled(m_VLayoutGrpList, false);
}

} // namespace ff
