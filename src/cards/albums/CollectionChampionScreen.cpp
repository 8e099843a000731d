/*
 * Shows a copy of the player's list of won cards, page by page. Both ways of opening fill the copy
 * through TakeEntries, which also sets the last page, before ShowPage draws anything. Slots are
 * turned into entries by EntryInSlot, for drawing and for presses alike.
 */
#include "cards/albums/CollectionChampionScreen.h"

#include "cards/face/CardUI.h"
#include "cards/face/SpecialCardUI.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"

namespace ff {

void CollectionChampionScreen::OnOpenScreen() {
    TakeEntries(CPlayerData::m_CardCollectedChampionList);
    // A card that was only on show may have made a page that is gone now.
    ShowPage(std::min(m_CurrentIndex, m_MaxPage));
    AlbumScreen::OnOpenScreen();
}

void CollectionChampionScreen::OpenScreenWithTempCardAdded(EMonsterType monsterType) {
    if (monsterType <= EMonsterType::None)
        return;
    // A copy, so the card that isn't stored yet never gets into the player's data.
    List<int> entries = CPlayerData::m_CardCollectedChampionList;
    entries.push_back(static_cast<int>(monsterType));
    TakeEntries(std::move(entries));
    ShowPage(m_MaxPage);
    // Calls the base directly, because this class's own OnOpenScreen would load the stored list
    // again and lose the added card.
    AlbumScreen::OnOpenScreen();
}

void CollectionChampionScreen::TakeEntries(List<int> entries) {
    m_CollectedCardList = std::move(entries);
    // Counted from 0: 20 entries on 9 slots give 20 / 9 = 2, the third page. There must be at
    // least one slot.
    m_MaxPage = m_CollectedCardList.Count() / m_CardList.Count();
}

void CollectionChampionScreen::JoinOtherAlbums() {
    m_AlbumTabsGrp->SetActive(true);
    AnnounceToBottomBar();
}

void CollectionChampionScreen::OnCloseScreen() {
    AlbumScreen::OnCloseScreen();
    // The active tabs also record that the album was opened from the others, so they are hidden
    // only after this check.
    if (m_AlbumTabsGrp->IsActive())
        AnnounceToBottomBar();
    m_AlbumTabsGrp->SetActive(false);
}

void CollectionChampionScreen::TurnPages(int count) {
    const int page = Clamp(m_CurrentIndex + count, 0, m_MaxPage);
    if (page == m_CurrentIndex)
        return;
    SoundManager::GenericConfirm();
    ShowPage(page);
}

int CollectionChampionScreen::EntryInSlot(int slot) const {
    // On page 2 with 9 slots, slot 4 is position 22. Positions past the end count as empty.
    const int position = m_CurrentIndex * m_CardList.Count() + slot;
    return m_CollectedCardList.HasIndex(position) ? m_CollectedCardList[position] : 0;
}

void CollectionChampionScreen::ShowPage(int page) {
    m_CurrentIndex = page;
    ShowPageNumber(page + 1, m_MaxPage + 1);
    for (int slot = 0; slot < m_CardList.Count(); ++slot) {
        const int entry = EntryInSlot(slot);
        // Slots are reused, so a special card from the previous page has to go first.
        m_SpecialCardList[slot]->HideAll();
        if (entry < 0)
            m_SpecialCardList[slot]->ShowCard(-entry);
        else if (entry > 0)
            m_CardList[slot]->ShowChampionCard(static_cast<EMonsterType>(entry));
        m_CardList[slot]->SetIsUnlocked(entry > 0);
    }
}

void CollectionChampionScreen::OnPressViewCard(int index) {
    const int entry = EntryInSlot(index);
    // An empty slot also goes this way, and ViewSpecialCardUI ignores its 0.
    if (entry <= 0)
        return ViewSpecialCardUI(entry);
    m_ViewCard->ShowChampionCard(static_cast<EMonsterType>(entry));
    m_SpecialCard->HideAll();
    OpenViewCardScreen(Tr("Champion Card"), true, false);
}

void CollectionChampionScreen::ViewSpecialCardUI(int cardIndex) {
    if (cardIndex >= 0)
        return;
    m_SpecialCard->ShowCard(-cardIndex);
    OpenViewCardScreen(Tr("Special Event"), true, false);
}

} // namespace ff
