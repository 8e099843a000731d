/*
 * Shows the normal or the destiny album, in the order saved for it, and can also serve as a picker
 * for another screen. Opening sorts the indices first and then draws a page, since every slot
 * finds its card through m_SortedIndexList. Pages are counted from 1 and hold one set of
 * kVariantsPerMonster cards. In selection mode a press hands the card to the parent instead of
 * enlarging it, and the bottom bar isn't told about the album.
 */
#include "cards/albums/CollectionScreen.h"

#include <algorithm>

#include "cards/albums/AlbumOrder.h"
#include "cards/albums/CollectionSortingScreen.h"
#include "cards/face/CardUI.h"
#include "cards/face/SpecialCardUI.h"
#include "cards/pedestals/PedestalRules.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/ui/Label.h"

namespace ff {

void CollectionScreen::OnCreated() {
    // There are as many cards as monsters times variants, so one page per monster fits them all,
    // whatever the order. This requires that a page has no more than kVariantsPerMonster slots.
    m_MaxPage = Tables::Monsters().m_ShownMonsterList.Count();
    SetAllActive({m_DestinyPowerBtn, m_GhostCardBtn}, false);
}

// ---- Opening and closing

void CollectionScreen::OnOpenScreen() {
    // Sorted on every opening, as the counts may have changed since the last one. The page stays
    // where the player left it.
    Sort(static_cast<ECollectionSortingType>(CPlayerData::m_CollectionSortingMethodIndexList[m_CollectionAlbumIndex]));
    ShowPage(m_CurrentIndex);
    ShowOptionalButtons();
    AlbumScreen::OnOpenScreen();
    AnnounceToBottomBar();
}

void CollectionScreen::OnCloseScreen() {
    // CloseSelectionScreen has already cleared this flag, so a later close does nothing.
    if (!m_IsScreenOpen)
        return;
    AlbumScreen::OnCloseScreen();
    AnnounceToBottomBar();
}

// A selection album closes unannounced after a pick, and would leave the bar's button lit.
void CollectionScreen::AnnounceToBottomBar() const {
    if (!m_IsCardSelection)
        AlbumScreen::AnnounceToBottomBar();
}

// Either button may be missing from an album. After a rebirth the normal album swaps the ghost
// cards for the destiny power; the destiny album always offers the ghost cards.
void CollectionScreen::ShowOptionalButtons() {
    const bool wasReborn = CPlayerData::m_RebornCount > 0;
    if (m_DestinyPowerBtn && !m_IsDimensionCollection)
        m_DestinyPowerBtn->SetActive(wasReborn);
    if (m_GhostCardBtn)
        m_GhostCardBtn->SetActive(m_IsDimensionCollection || (ArePedestalsInUse() && !wasReborn));
}

void CollectionScreen::OnBackKey() {
    // Closes one layer per press, starting with the screens that lie over the album.
    if (m_CollectionSortingScreen->IsOpen())
        m_CollectionSortingScreen->CloseScreen();
    else if (m_ViewGhostCardScreen && m_ViewGhostCardScreen->m_IsScreenOpen)
        m_ViewGhostCardScreen->CloseScreen();
    else
        AlbumScreen::OnBackKey();
}

// ---- Selection mode

void CollectionScreen::SetAsSelectionScreen(ICollectionSelectScreen* parent) {
    // Only the pointer is kept, so the parent must live as long as cards can be picked here.
    m_CollectionSelectParent = parent;
    m_IsCardSelection = true;
    m_ClosesOnBackKey = false;
}

void CollectionScreen::OpenScreenToFirstAvailableCard() {
    OpenScreen();
    const auto owned = std::ranges::find_if(
        m_SortedIndexList, [this](int index) { return CPlayerData::IsCardUnlocked(index, m_IsDimensionCollection); });
    // If the player owns nothing, position 0 leads to page 1.
    const auto position = owned == m_SortedIndexList.end() ? 0 : owned - m_SortedIndexList.begin();
    // With 12 variants, position 30 is on page 30 / 12 + 1 = 3.
    ShowPage(static_cast<int>(position) / kVariantsPerMonster + 1);
}

void CollectionScreen::CloseSelectionScreen() {
    // Hides the album at once, without going through OnCloseScreen.
    m_IsScreenOpen = false;
    m_ScreenGroup->SetActive(false);
}

// ---- Order and pages

void CollectionScreen::OnPressOpenSortingScreen() {
    m_CollectionSortingScreen->OpenScreen(this, m_SortingType);
}

void CollectionScreen::OnPressSwitchSortingMethod(int sortingMethodIndex) {
    SoundManager::GenericConfirm();
    // Saved per album, so that the next opening sorts the same way.
    CPlayerData::m_CollectionSortingMethodIndexList[m_CollectionAlbumIndex] = sortingMethodIndex;
    Sort(static_cast<ECollectionSortingType>(sortingMethodIndex));
    // The old page number means nothing in the new order.
    ShowPage(1);
}

void CollectionScreen::Sort(ECollectionSortingType order) {
    m_SortingType = order;
    // Without `isCompact`, so missing cards keep their places in the orders by type and rarity.
    m_SortedIndexList = SortAlbum(order, m_IsDimensionCollection);
}

void CollectionScreen::TurnPages(int count) {
    const int page = Clamp(m_CurrentIndex + count, 1, m_MaxPage);
    // Already at the first or last page: no sound and no redraw.
    if (page == m_CurrentIndex)
        return;
    SoundManager::GenericConfirm();
    ShowPage(page);
}

int CollectionScreen::CardInSlot(int slot) const {
    // With 12 variants, slot 4 of page 3 is position 2 * 12 + 4 = 28.
    return m_SortedIndexList[(m_CurrentIndex - 1) * kVariantsPerMonster + slot];
}

void CollectionScreen::ShowPage(int page) {
    m_CurrentIndex = page;
    ShowPageNumber(page, m_MaxPage);
    const int total = m_MaxPage * kVariantsPerMonster;
    // Capped, so the text can't claim more cards than the album has places for.
    const int collected = std::min(CPlayerData::GetCardCollectedAmount(m_IsDimensionCollection), total);
    m_CollectedText->SetText(Tr("Collected") + " " + Text::Number(collected) + " / " + Text::Number(total));

    for (int slot = 0; slot < m_CardList.Count(); ++slot) {
        const int index = CardInSlot(slot);
        const int count = CPlayerData::GetCardAmountByIndex(index, m_IsDimensionCollection);
        m_CardList[slot]->ShowCard(CardVariant::FromIndex(index), m_IsDimensionCollection);
        // A missing card is still passed to ShowCard, but marked as locked and left without a
        // count.
        m_CardList[slot]->SetIsUnlocked(count > 0);
        m_CardCountTextList[slot]->SetText(count > 0 ? "X" + CountText(count) : Text());
    }
}

void CollectionScreen::OnPressViewCard(int index) {
    const int cardIndex = CardInSlot(index);
    // Missing cards can be neither enlarged nor picked, so a parent is only ever given cards the
    // player owns.
    if (!CPlayerData::IsCardUnlocked(cardIndex, m_IsDimensionCollection))
        return;
    if (m_IsCardSelection && m_CollectionSelectParent)
        return m_CollectionSelectParent->OnCardSelected(cardIndex, m_IsDimensionCollection);

    const CardVariant card = CardVariant::FromIndex(cardIndex);
    m_ViewCard->ShowCard(card, m_IsDimensionCollection);
    m_SpecialCard->HideAll();
    OpenViewCardScreen(CPlayerData::GetFullCardTypeName(card.monster, card.border, card.isFoil), card.isFoil,
                       m_IsDimensionCollection);
}

} // namespace ff
