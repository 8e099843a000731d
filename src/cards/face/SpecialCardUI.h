// Shows one of the special events' cards, which have a picture of their own and no monster.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class SpecialCardUI : public Component {
public:
    void HideAll() { SetAllActive(m_CardList, false); }
    void ShowCard(int index) {
        HideAll();
        m_CardList[index]->SetActive(true);
    }

    /// By the special card's number.
    ObjectList m_CardList;
};

} // namespace ff
