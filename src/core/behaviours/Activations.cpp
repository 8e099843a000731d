/*
 * Sets a linked object's visibility, or swaps in a random sprite, as the owning object is shown or
 * hidden.
 */
#include "core/behaviours/Activations.h"

#include "platform/Random.h"
#include "platform/render/Renderers.h"

namespace ff {

void LinkObjectActive::Mirror(bool isShown) {
    if (m_ConnectedObject)
        m_ConnectedObject->SetActive(isShown != m_IsReverse);
}

void RandomizeTexture::OnActivated() {
    if (!m_RandomSpriteList.empty())
        m_Sprite->m_Sprite = Random::Pick(m_RandomSpriteList);
}

} // namespace ff
