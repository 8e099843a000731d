// The album of champion cards and special-event cards, in the order they were won.
//
// An entry above 0 is a champion of that monster type, one below 0 is minus a special card's number, and 0 is empty.
#pragma once

#include "cards/albums/AlbumScreen.h"
#include "core/enums/EMonsterType.h"

namespace ff {

class CollectionChampionScreen : public AlbumScreen {
public:
    /// Opens on the last page, with a card that has not been stored yet at its end.
    void OpenScreenWithTempCardAdded(EMonsterType monsterType);
    /// For the album that was opened from the others, and not by a reward: shows the way back to them.
    void JoinOtherAlbums();
    /// Shows an entry below 0 in the large view.
    void ViewSpecialCardUI(int cardIndex);
    void OnPressNext() { TurnPages(1); }
    void OnPressPrevious() { TurnPages(-1); }
    /// `index` is a slot of the page.
    void OnPressViewCard(int index);

    /// One over each slot.
    List<Handle<SpecialCardUI>> m_SpecialCardList;
    Handle<SceneObject> m_AlbumTabsGrp;

private:
    void OnOpenScreen() override;
    void OnCloseScreen() override;

    void TurnPages(int count);
    void ShowPage(int page);
    void TakeEntries(List<int> entries);
    int EntryInSlot(int slot) const;

    List<int> m_CollectedCardList;
    /// The page and the last page, counted from 0.
    int m_CurrentIndex = 0;
    int m_MaxPage = 0;
};

} // namespace ff
