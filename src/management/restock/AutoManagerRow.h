// A row that the store manager can be told to leave alone. In the edit mode its settings replace its buttons.
#pragma once

#include "platform/scene/SceneObject.h"

namespace ff {

class AutoManagerRow : public Component {
public:
    void SetAutoManagerEditMode(bool isEditMode) {
        SetAllActive(m_AutoManagerEditModeShowItemList, isEditMode);
        SetAllActive(m_AutoManagerEditModeHideItemList, !isEditMode);
    }

    bool m_CanAutoRestock = true;
    ObjectList m_AutoManagerEditModeShowItemList;
    ObjectList m_AutoManagerEditModeHideItemList;
    Handle<SceneObject> m_AutoManagerEditTickImage;

protected:
    void SetCanAutoRestock(bool canAutoRestock) {
        m_CanAutoRestock = canAutoRestock;
        m_AutoManagerEditTickImage->SetActive(canAutoRestock);
    }
};

} // namespace ff
