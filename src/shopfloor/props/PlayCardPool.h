// The sets of play cards. The pool outlives scene reloads; a customer that doesn't gives its set back first.
#pragma once

#include "core/CSingleton.h"

namespace ff {

class PlayCard;

class PlayCardPool final : public CSingleton<PlayCardPool> {
public:
    /// Shows and returns a free set, or none.
    static PlayCard* FindPlayCard();

    List<Handle<PlayCard>> m_PlayCardPoolList;

private:
    void OnCreated() override;
};

} // namespace ff
