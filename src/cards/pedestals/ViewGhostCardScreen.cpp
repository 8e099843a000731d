/*
 * Browses by position, counted from 1, and converts to ghost indexes, in which black cards carry
 * an offset. Opening turns the edited pedestal's ghost into a position, and ShowCard turns the
 * position back into the ghost that the ticks and the select button work with. The choice is
 * handed to the pedestal screen, which writes it to the player's list.
 */
#include "cards/pedestals/ViewGhostCardScreen.h"

#include "cards/face/CardUI.h"
#include "cards/pedestals/GhostCardDisplayScreen.h"
#include "cards/pedestals/PedestalRules.h"
#include "core/manager/GameLife.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

void ViewGhostCardScreen::OnCreated() {
    // Entry 0 of the table is not a card, hence the minus one. Ten entries give 9 pale cards, and
    // 18 positions with the black ones.
    m_PaleCardCount = Tables::Monsters().m_GhostCardDataList.Count() - 1;
    m_MaxIndex = m_PaleCardCount * (GameLife::Current().m_IsShowingBlackGhost ? 2 : 1);
}

void ViewGhostCardScreen::OpenScreenSelectDisplay(int specificIndex) {
    // Has to be set before the screen opens, because OnOpenScreen reads it.
    m_SpecificIndex = specificIndex;
    OpenScreen();
}

void ViewGhostCardScreen::OnOpenScreen() {
    m_CurrentIndex = PositionOf(m_SpecificIndex);
    m_IsSelectingCard = m_SpecificIndex != kNoPedestal;
    m_SelectButton->SetActive(m_IsSelectingCard);
    ModalScreen::OnOpenScreen();
    ShowCard();
}

void ViewGhostCardScreen::OnCloseScreen() {
    ModalScreen::OnCloseScreen();
    // Without this, a later plain opening would still offer to place a card.
    m_SpecificIndex = kNoPedestal;
}

/// The first position for what is not among the cards browsed.
int ViewGhostCardScreen::PositionOf(int ghostIndex) const {
    // With 9 pale cards, the black ghost at offset + 3 gets position 12, and GhostAt turns 12 back
    // into offset + 3. An empty pedestal's 0 ends up at position 1, as does a black ghost while
    // those are not browsed.
    const int position =
        ghostIndex >= kBlackGhostOffset ? ghostIndex - kBlackGhostOffset + m_PaleCardCount : ghostIndex;
    return position >= 1 && position <= m_MaxIndex ? position : 1;
}

int ViewGhostCardScreen::GhostAt(int position) const {
    return position > m_PaleCardCount ? position - m_PaleCardCount + kBlackGhostOffset : position;
}

void ViewGhostCardScreen::BrowseBy(int step) {
    SoundManager::GenericConfirm();
    // Wraps at both ends. Adding the maximum keeps the remainder from going negative: from 1 a
    // step of -1 with 18 cards gives (0 + 18 - 1) % 18 + 1 = 18.
    m_CurrentIndex = (m_CurrentIndex - 1 + m_MaxIndex + step) % m_MaxIndex + 1;
    ShowCard();
}

void ViewGhostCardScreen::ShowCard() {
    m_ViewCardAnim->Restart();
    m_CurrentGhostCardIndex = GhostAt(m_CurrentIndex);
    const int ghost = m_CurrentGhostCardIndex;
    const bool isOwned = CPlayerData::GetGhostCardAmountUsingIndex(ghost) > 0;
    // ShowGhostCard is not called for a card that is not owned, so the widget is only locked and
    // the effect below stays a row of question marks.
    m_Card->SetIsUnlocked(isOwned && ShowGhostCard(*m_Card, ghost));
    m_CardEffectText->SetText(isOwned ? DescribePedestalBonus(ghost) : Text("?????"));
    // For a card that is not owned the old level texts remain, but their group is hidden below.
    if (isOwned)
        ShowLevel(ghost);
    m_CardNumberText->SetText(Text::Number(m_CurrentIndex) + "/" + Text::Number(m_MaxIndex));
    SetAllActive({m_CardLevelGrp, m_RainbowBGGlow}, isOwned);
    m_NotOwnedGrp->SetActive(!isOwned);
    EvaluateTicks();
}

void ViewGhostCardScreen::ShowLevel(int ghostIndex) {
    const int copies = InventoryBase::GetGhostCardCurrentExp(ghostIndex);
    const int needed = InventoryBase::GetGhostCardNextLevelRequiredExp(ghostIndex);
    m_LevelText->SetText(Tr("LV") + " " + Text::Number(InventoryBase::GetGhostCardCurrentLevel(ghostIndex)));
    // Clamped because the copies can exceed what the next level needs; the text still shows the
    // real numbers.
    m_EXPFillImage->m_FillAmount = Clamp01(static_cast<float>(copies) / static_cast<float>(needed));
    m_CardAmountText->SetText(Text::Number(copies) + "/" + Text::Number(needed));
}

// At most one of the two ticks shows. In plain browsing neither does, since -1 matches no ghost.
void ViewGhostCardScreen::EvaluateTicks() {
    const bool isPlaced = m_IsSelectingCard && CPlayerData::m_GhostCardDisplayedList.Contains(m_CurrentGhostCardIndex);
    m_OnPedestalCurrentTick->SetActive(m_CurrentGhostCardIndex == m_SpecificIndex);
    m_OnPedestalTick->SetActive(isPlaced && m_CurrentGhostCardIndex != m_SpecificIndex);
}

void ViewGhostCardScreen::OnPressSelectCard() {
    SoundManager::GenericConfirm();
    const int ghost = m_CurrentGhostCardIndex;
    // Choosing a card that is not owned empties the pedestal being edited.
    if (CPlayerData::GetGhostCardAmountUsingIndex(ghost) <= 0) {
        CloseScreen();
        m_GhostCardDisplayScreen->OnCardRemoved(GhostCardDisplayScreen::kSelectedPedestal);
        return;
    }
    // A ghost stands on one pedestal at a time, so it leaves its present one first. If that is the
    // pedestal being edited, it is taken off and put straight back.
    if (const int holder = CPlayerData::m_GhostCardDisplayedList.IndexOf(ghost); holder >= 0)
        m_GhostCardDisplayScreen->OnCardRemoved(holder);
    m_GhostCardDisplayScreen->OnCardSelected(ghost);
}

} // namespace ff
