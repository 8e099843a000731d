// What all albums have: a page of cards, and a large view of one of them.
#pragma once

#include "platform/List.h"
#include "platform/text/Text.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class Animation;
class CardUI;
class Label;
class SpecialCardUI;

class AlbumScreen : public ModalScreen {
public:
    void CloseViewCardScreen();

    /// The slots of a page.
    List<Handle<CardUI>> m_CardList;
    Handle<Label> m_PageText;
    /// Grey the buttons that can't turn any further.
    Handle<SceneObject> m_OnFirstPageGrp, m_OnLastPageGrp;

    Handle<SceneObject> m_ViewCardScreenGroup, m_ViewCardDimensionGlow;
    Handle<CardUI> m_ViewCard;
    Handle<SpecialCardUI> m_SpecialCard;
    Handle<Label> m_CardTypeText;
    Handle<Animation> m_FoilTextAnim;

protected:
    void OnBackKey() override;

    /// Lights the bar's button while the album is open.
    virtual void AnnounceToBottomBar() const;
    /// Both are counted from 1.
    void ShowPageNumber(int page, int pageCount);
    /// Once the card in it has been drawn.
    void OpenViewCardScreen(Text typeName, bool isFoil, bool isDimensionCard);
};

} // namespace ff
