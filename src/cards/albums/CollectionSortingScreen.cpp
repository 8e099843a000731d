/*
 * Opens the shared order panel for one album, moves the highlight onto the order in force, and
 * passes the pressed button's index back to that album as its new order.
 */
#include "cards/albums/CollectionSortingScreen.h"

#include "cards/albums/CollectionScreen.h"
#include "shell/screens/Popup.h"

namespace ff {

void CollectionSortingScreen::OpenScreen(CollectionScreen* album, ECollectionSortingType current) {
    m_CollectionScreen = album;
    m_CurrentSortIndex = static_cast<int>(current);
    m_HighlightBtn->SetPosition(m_BtnList[m_CurrentSortIndex]->Position());
    OpenPopup(*m_ScreenGrp);
}

// Does nothing until an album has opened the panel. The index is stored as the order, so buttons
// must be numbered by the enum's values.
void CollectionSortingScreen::OnPressButton(int index) {
    if (!m_CollectionScreen)
        return;
    m_CurrentSortIndex = index;
    m_ScreenGrp->SetActive(false);
    m_CollectionScreen->OnPressSwitchSortingMethod(m_CurrentSortIndex);
}

void CollectionSortingScreen::CloseScreen() {
    ClosePopup(*m_ScreenGrp);
}

} // namespace ff
