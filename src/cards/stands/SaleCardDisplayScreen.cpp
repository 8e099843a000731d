/*
 * Keeps the sale stands and the albums in step, with CPlayerData::m_SaleCardDataList as the record
 * from which the widgets are redrawn. A card picked in an album arrives in OnCardSelected, and
 * SetCardIndex swaps it with the one on the stand. Selection, swapping and removal act on
 * m_CurrentSelectedIndex, so a stand must be selected first, whereas OnCardSold is told its stand.
 * ShowStand redraws a stand's own card, and ShowSelectedStand redraws the panels, so a change to a
 * stand needs both.
 */
#include "cards/stands/SaleCardDisplayScreen.h"

#include "cards/albums/CollectionSortingScreen.h"
#include "cards/face/CardUI.h"
#include "cards/stands/CardPriceRules.h"
#include "cards/stands/SaleCardSelector.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

namespace ff {

namespace {

/// False, with nothing drawn, for an empty stand.
bool ShowStandCard(CardUI& widget, const SaleCardData& stand) {
    if (HoldsCard(stand))
        widget.ShowCard(CardVariant::FromIndex(stand.cardIndex), stand.cardType == 1);
    widget.SetIsUnlocked(HoldsCard(stand));
    return HoldsCard(stand);
}

} // namespace

// ---- Life, opening and closing

void SaleCardDisplayScreen::OnCreated() {
    CardDisplayScreen::OnCreated();
    m_CollectionScreen->SetAsSelectionScreen(this);
    m_CollectionScreenDestiny->SetAsSelectionScreen(this);
}

void SaleCardDisplayScreen::Init() {
    for (int index = 0; index < m_3dCardUIDisplayList.Count(); ++index)
        ShowStand(index);
    m_SaleCardSelector->Init(this);
}

void SaleCardDisplayScreen::OnOpenScreen() {
    CardDisplayScreen::OnOpenScreen();
    ShowEmotes(false);
}

void SaleCardDisplayScreen::OnCloseScreen() {
    // A second close must not bring the emotes back or run the empty-album check again.
    if (!m_IsScreenOpen)
        return;
    CardDisplayScreen::OnCloseScreen();
    ShowEmotes(true);
    m_SaleCardSelector->OnCloseScreen();
    CheckEmptyCardAlbum(false);
}

void SaleCardDisplayScreen::OnBackKey() {
    // Works from the innermost layer outwards, one per press. The sorting screen belongs to the
    // album screen and goes first; the price panel closes through its cancel path, so an
    // unconfirmed price is dropped.
    if (CollectionSortingScreen& sorting = *m_CollectionScreen->m_CollectionSortingScreen; sorting.IsOpen())
        sorting.CloseScreen();
    else if (m_CollectionScreenDestiny->m_IsScreenOpen)
        m_CollectionScreenDestiny->CloseScreen();
    else if (m_CollectionScreen->m_IsScreenOpen)
        m_CollectionScreen->CloseScreen();
    else if (m_SetPriceScreen->IsActive())
        OnPressCancelEditPriceScreen();
    else
        CloseScreen();
}

void SaleCardDisplayScreen::ShowEmotes(bool areShown) {
    m_NPCEmoticonGrp->m_Alpha = m_SpecialNPCEmoticonGrp->m_Alpha = areShown ? 1 : 0;
    // Alpha changes just the look, so input is switched separately to keep hidden bubbles from
    // taking presses.
    m_SpecialNPCEmoticonGrp->m_TakesInput = areShown;
}

void SaleCardDisplayScreen::CheckEmptyCardAlbum(bool isDestinyCard) {
    if (CPlayerData::GetCardCollectedAmount(isDestinyCard) == 0)
        CEventManager::QueueEvent(CEventPlayer_CardAlbumEmpty(isDestinyCard));
}

// ---- Selecting a stand

void SaleCardDisplayScreen::CycleTo(int index) {
    m_SaleCardSelector->OnPressCycle(index);
}

void SaleCardDisplayScreen::OnPressSelectDisplay(int index) {
    m_CurrentSelectedIndex = index;
    // Stands are counted from 0 in the code and from 1 on the label.
    m_NameText->SetText(Tr("Display Stand") + " " + Text::Number(index + 1));
    ShowSelectedStand();
}

const SaleCardData& SaleCardDisplayScreen::SelectedStand() const {
    // A reference into the live list, not a copy: once the stand is overwritten, it shows the new
    // content.
    return CPlayerData::m_SaleCardDataList[m_CurrentSelectedIndex];
}

void SaleCardDisplayScreen::ShowStand(int index) {
    CardUI& card = *m_3dCardUIDisplayList[index];
    card.Object().SetActive(ShowStandCard(card, CPlayerData::m_SaleCardDataList[index]));
}

void SaleCardDisplayScreen::ShowSelectedStand() {
    const SaleCardData& stand = SelectedStand();
    ShowStandCard(*m_CardUIDisplay, stand);
    ShowStandCard(*m_SetPriceCardUIDisplay, stand);
    m_DisabledEditPriceGrp->SetActive(!HoldsCard(stand));
    // Takes both prices from the stand, which drops any unconfirmed edit. This must precede
    // UpdateChanceText, which works from m_CurrentPriceTemp.
    m_CurrentPrice = m_CurrentPriceTemp = stand.Price();
    m_PriceText->SetText(IsZeroPrice(m_CurrentPrice) ? "-" : PriceText(m_CurrentPrice));
    UpdateChanceText(false);
}

// ---- Moving cards

void SaleCardDisplayScreen::OnPressEditCard() {
    SoundManager::GenericConfirm();
    m_CollectionScreen->OpenScreenToFirstAvailableCard();
}

void SaleCardDisplayScreen::OnPressEditDestinyCard() {
    SoundManager::GenericConfirm();
    m_CollectionScreenDestiny->OpenScreenToFirstAvailableCard();
}

void SaleCardDisplayScreen::OnCardSelected(int cardIndex, bool isDimensionCard) {
    // The new card starts without a price. Clearing it before SetCardIndex means that the redraw
    // in there does not pick up the old card's price.
    CPlayerData::SetSaleCardPrice(m_CurrentSelectedIndex, {});
    SetCardIndex(cardIndex, isDimensionCard);
    m_CollectionScreen->CloseSelectionScreen();
    m_CollectionScreenDestiny->CloseSelectionScreen();
    SoundManager::GenericConfirm();
}

void SaleCardDisplayScreen::SetCardIndex(int cardIndex, bool isDestinyCard) {
    // The old card must go back before the stand's index is overwritten; afterwards
    // ReturnCardToAlbum would find the new card there, and the old one would be lost. Picking the
    // same card again adds one copy and takes one, so the album's count ends where it began.
    ReturnCardToAlbum();
    CPlayerData::SetSaleCardIndex(m_CurrentSelectedIndex, cardIndex, isDestinyCard);
    const CardVariant card = CardVariant::FromIndex(cardIndex);
    CPlayerData::ReduceCard(card.monster, card.border, card.isFoil, 1, isDestinyCard);
    ShowSelectedStand();
    ShowStand(m_CurrentSelectedIndex);
    RewindCardAnimations();
}

void SaleCardDisplayScreen::OnPressRemove() {
    SoundManager::GenericConfirm();
    ReturnCardToAlbum();
    RemoveSaleCardData(m_CurrentSelectedIndex);
}

// Adds the card to its album but leaves the stand untouched. The caller must overwrite or empty
// the stand next, or the card would exist twice. An empty stand returns nothing.
void SaleCardDisplayScreen::ReturnCardToAlbum() {
    const SaleCardData& stand = SelectedStand();
    if (!HoldsCard(stand))
        return;
    const CardVariant card = CardVariant::FromIndex(stand.cardIndex);
    CPlayerData::AddCard(card.monster, card.border, card.isFoil, 1, stand.cardType == 1);
}

void SaleCardDisplayScreen::RemoveSaleCardData(int index) {
    CPlayerData::m_SaleCardDataList[index] = {};
    ShowStand(index);
    ShowSelectedStand();
}

// The price is copied out before the stand is emptied, and the card does not go back to an album.
// A price of 10 with a multiplier of 1.5 counts 15 towards the global points, queues 15 as coins
// and returns 15.
BigNumberValue SaleCardDisplayScreen::OnCardSold(int index) {
    BigNumberValue earning = CPlayerData::m_SaleCardDataList[index].Price();
    earning.MultiplyValue(CPlayerData::GetEarningMultiplier());
    CPlayerData::AddEarningForGlobalPoint(earning);
    CEventManager::QueueEvent(CEventPlayer_AddCoin(earning, true));
    RemoveSaleCardData(index);
    return earning;
}

} // namespace ff
