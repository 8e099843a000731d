/*
 * Provides the shared parts of the albums: page number, large card view and the notice to the
 * bottom bar. Derived albums choose the page and draw its cards.
 */
#include "cards/albums/AlbumScreen.h"

#include "core/events/ScreenEvents.h"
#include "platform/animation/Animation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/screens/Popup.h"

namespace ff {

void AlbumScreen::AnnounceToBottomBar() const {
    using Event = CEventPlayer_UpdateBottomGroupUI;
    CEventManager::QueueEvent(Event(Event::kAlbums, m_IsScreenOpen));
}

void AlbumScreen::ShowPageNumber(int page, int pageCount) {
    m_PageText->SetText(Text::Number(page) + "/" + Text::Number(pageCount));
    // An album of a single page has both groups active, since page 1 is first and last.
    m_OnFirstPageGrp->SetActive(page <= 1);
    m_OnLastPageGrp->SetActive(page >= pageCount);
}

void AlbumScreen::OpenViewCardScreen(Text typeName, bool isFoil, bool isDimensionCard) {
    m_CardTypeText->SetText(std::move(typeName));
    m_FoilTextAnim->Play(isFoil ? "FoilText" : "NoFoilText");
    m_ViewCardDimensionGlow->SetActive(isDimensionCard);
    OpenPopup(*m_ViewCardScreenGroup);
}

void AlbumScreen::CloseViewCardScreen() {
    ClosePopup(*m_ViewCardScreenGroup);
}

void AlbumScreen::OnBackKey() {
    // The large view lies over the album, so the first press closes only that view.
    if (m_ViewCardScreenGroup->IsActive())
        CloseViewCardScreen();
    else
        CloseScreen();
}

} // namespace ff
