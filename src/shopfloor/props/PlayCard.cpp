/*
 * Uses its own visibility as the mark of being in use, and lends its card group to another parent
 * until `EndPlay` takes it back.
 */
#include "shopfloor/props/PlayCard.h"

#include "platform/scene/SceneObject.h"

namespace ff {

void PlayCard::Init() {
    Object().SetActive(false);
}

void PlayCard::ParentCardGrpToObj(SceneObject& target) {
    m_CardGrp->SetParent(&target);
    // Local values, so the cards land exactly on their new parent.
    m_CardGrp->SetLocalPosition({});
    m_CardGrp->SetLocalRotation(kNoRotation);
}

void PlayCard::SetDeckToPosition(const SceneObject& target) {
    m_Deck->SetPosition(target.Position());
    m_Deck->SetRotation(target.Rotation());
}

void PlayCard::EndPlay() {
    Object().SetActive(false);
    m_CardGrp->SetParent(m_ParentRoot);
}

} // namespace ff
