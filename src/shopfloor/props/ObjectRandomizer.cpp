/*
 * Hides every child of the group on the first frame, then shows one at random, or none if there
 * are no children.
 */
#include "shopfloor/props/ObjectRandomizer.h"

#include "platform/Random.h"
#include "platform/scene/Pool.h"

namespace ff {

void ObjectRandomizer::OnFirstFrame() {
    m_ObjectList = ChildObjects(*m_ParentGrp);
    SetAllActive(m_ObjectList, false);
    if (!m_ObjectList.empty())
        Random::Pick(m_ObjectList)->SetActive(true);
}

} // namespace ff
