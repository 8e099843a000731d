/*
 * Hands out hidden sets: showing one here is what reserves it, until its `EndPlay` hides it again.
 */
#include "shopfloor/props/PlayCardPool.h"

#include "shopfloor/props/PlayCard.h"

namespace ff {

void PlayCardPool::OnCreated() {
    if (!KeepFirstInstance())
        return;
    for (const auto& set : m_PlayCardPoolList)
        set->Init();
}

PlayCard* PlayCardPool::FindPlayCard() {
    PlayCard* set = FirstHidden(Instance()->m_PlayCardPoolList);
    if (set)
        set->Object().SetActive(true);
    return set;
}

} // namespace ff
