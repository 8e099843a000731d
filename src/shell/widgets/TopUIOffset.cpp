/*
 * Compares the setting with what was last applied and shifts the edge on a change alone, so that
 * the offset doesn't add up from frame to frame.
 */
#include "shell/widgets/TopUIOffset.h"

#include "core/state/CPlayerData.h"
#include "platform/scene/SceneObject.h"

namespace ff {

void TopUIOffset::OnFrame() {
    if (m_IsOffset == CPlayerData::m_EnableTopUIOffset)
        return;
    m_IsOffset = CPlayerData::m_EnableTopUIOffset;
    Object().SetUpperRightOffset(Object().UpperRightOffset() + Vec2(0, m_IsOffset ? -m_Offset : m_Offset));
}

} // namespace ff
