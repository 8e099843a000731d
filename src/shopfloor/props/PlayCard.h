// The deck and the hand of cards that a customer uses at a play table.
#pragma once

#include "platform/scene/Component.h"

namespace ff {

class PlayCard final : public Component {
public:
    void Init();
    /// Puts the cards into a hand, which then carries them.
    void ParentCardGrpToObj(SceneObject& target);
    void SetDeckToPosition(const SceneObject& target);
    /// Takes the cards back and hides, which frees the set.
    void EndPlay();

    Handle<SceneObject> m_Deck;
    Handle<SceneObject> m_CardGrp;
    /// Where the cards belong while nobody holds them.
    Handle<SceneObject> m_ParentRoot;
};

} // namespace ff
