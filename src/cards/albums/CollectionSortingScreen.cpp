#include "cards/albums/CollectionSortingScreen.h"

#include "cards/albums/CollectionScreen.h"
#include "core/sound/SoundManager.h"

namespace ff {

void CollectionSortingScreen::OpenScreen(CollectionScreen* album, ECollectionSortingType current) {
    m_CollectionScreen = album;
    m_HighlightBtn->SetPosition(m_BtnList[current]->Position());
    SoundManager::GenericMenuOpen();
    m_ScreenGrp->SetActive(true);
}

void CollectionSortingScreen::OnPressButton(int index) {
    if (!m_CollectionScreen)
        return;
    m_ScreenGrp->SetActive(false);
    m_CollectionScreen->OnPressSwitchSortingMethod(index);
}

void CollectionSortingScreen::CloseScreen() {
    SoundManager::GenericMenuClose();
    m_ScreenGrp->SetActive(false);
}

} // namespace ff
