// The shop's side of a row of card places: the ring that marks the selected one.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class CardPlaceSelector : public Component {
public:
    void OnCloseScreen() { m_RingDisplayUI->SetActive(false); }

    Handle<SceneObject> m_RingDisplayUI;
    /// By place.
    ObjectList m_RingDisplayTransformList;

protected:
    void ShowRingAt(int index) {
        m_RingDisplayUI->SetPosition(m_RingDisplayTransformList[index]->Position());
        m_RingDisplayUI->SetActive(true);
    }

    /// The row's screen is known, and its places have been drawn.
    bool m_HasInit = false;
};

} // namespace ff
