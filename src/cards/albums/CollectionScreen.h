// The normal or the destiny album: twelve cards to a page, in the order that the player chose for it.
// In selection mode a tap picks a card for another screen instead of showing it.
#pragma once

#include "cards/albums/AlbumScreen.h"
#include "core/enums/CardEnums.h"

namespace ff {

class CollectionSortingScreen;
class ViewGhostCardScreen;

class ICollectionSelectScreen {
public:
    virtual void OnCardSelected(int cardIndex, bool isDimensionCard) = 0;

protected:
    ~ICollectionSelectScreen() = default;
};

class CollectionScreen : public AlbumScreen {
public:
    void OpenScreenToFirstAvailableCard();
    /// Closes at once and in silence.
    void CloseSelectionScreen();
    /// The parent then answers the back key. It lives as long as the scene.
    void SetAsSelectionScreen(ICollectionSelectScreen* parent);

    void OnPressNext() { TurnPages(1); }
    void OnPressPrevious() { TurnPages(-1); }
    void OnPressNextTen() { TurnPages(10); }
    void OnPressPreviousTen() { TurnPages(-10); }
    void OnPressOpenSortingScreen();
    void OnPressSwitchSortingMethod(int sortingMethodIndex);
    /// `index` is a slot of the page.
    void OnPressViewCard(int index);
    int GetCurrentPageIndex() const { return m_CurrentIndex; }

    /// Which of the saved sort choices is this album's.
    int m_CollectionAlbumIndex = 0;
    bool m_IsDimensionCollection = false;

    List<Handle<Label>> m_CardCountTextList;
    Handle<Label> m_CollectedText;
    Handle<CollectionSortingScreen> m_CollectionSortingScreen;
    /// An album may lack either. The second opens the ghost-card viewer.
    Handle<SceneObject> m_DestinyPowerBtn, m_GhostCardBtn;
    Handle<ViewGhostCardScreen> m_ViewGhostCardScreen;

private:
    void OnCreated() override;
    void OnOpenScreen() override;
    void OnCloseScreen() override;
    void OnBackKey() override;
    void AnnounceToBottomBar() const override;

    void TurnPages(int count);
    void Sort(ECollectionSortingType order);
    void ShowPage(int page);
    void ShowOptionalButtons();
    int CardInSlot(int slot) const;

    bool m_IsCardSelection = false;
    ICollectionSelectScreen* m_CollectionSelectParent = nullptr;
    /// The page, counted from 1.
    int m_CurrentIndex = 1;
    int m_MaxPage = 0;
    List<int> m_SortedIndexList;
    ECollectionSortingType m_SortingType = ECollectionSortingType::Default;
};

} // namespace ff
