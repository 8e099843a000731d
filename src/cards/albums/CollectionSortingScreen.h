// The small panel that picks an album's order. All albums share it.
#pragma once

#include "core/enums/CardEnums.h"
#include "platform/scene/SceneObject.h"

namespace ff {

class CollectionScreen;

class CollectionSortingScreen : public Component {
public:
    void OpenScreen(CollectionScreen* album, ECollectionSortingType current);
    void OnPressButton(int index);
    void CloseScreen();
    bool IsOpen() const { return m_ScreenGrp->IsActive(); }

    Handle<SceneObject> m_ScreenGrp;
    /// By ECollectionSortingType.
    ObjectList m_BtnList;
    /// Moved onto the current order's button.
    Handle<SceneObject> m_HighlightBtn;

private:
    Handle<CollectionScreen> m_CollectionScreen;
    /// An ECollectionSortingType.
    int m_CurrentSortIndex = 0;
};

} // namespace ff
