/*
 * Turns store points into ghost packs and keeps the button, the progress and the badge in step
 * with them. Data loading and new rooms decide whether the button appears, and once it does, added
 * points refresh the amounts after a short wait. Buying takes the price from the points, redraws,
 * and hands over to the card screen, which rolls and reveals the card.
 */
#include "cards/ghost/OpenGhostPackScreen.h"

#include "cards/ghost/OpenGhostPackCardScreen.h"
#include "cards/packs/PackWidgets.h"
#include "cards/pedestals/PedestalRules.h"
#include "cards/pedestals/ViewGhostCardScreen.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/numbers/AmountText.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/ui/Label.h"

namespace ff {

void OpenGhostPackScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &OpenGhostPackScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &OpenGhostPackScreen::OnNewRoomUnlocked);
    CEventManager::ListenWhileActive(this, &OpenGhostPackScreen::OnAddStorePoint);
}

void OpenGhostPackScreen::OnAddStorePoint(const CEventPlayer_AddStorePoint&) {
    if (m_IsShowingGhostPackIcon)
        Start(DelayEvaluateCardPackAmountUI());
}

Routine OpenGhostPackScreen::DelayEvaluateCardPackAmountUI() {
    // By then the player state has had the event too.
    constexpr float kDelay = 0.02f;
    co_await Wait(kDelay);
    EvaluateCardPackAmountUI();
}

void OpenGhostPackScreen::EvaluateGhostPackIconVis() {
    // Once shown, the button stays: the flag is not cleared again, so later events end here. Until
    // then, added points cause no refresh.
    if (m_IsShowingGhostPackIcon)
        return;
    m_IsShowingGhostPackIcon = ArePedestalsInUse();
    m_GhostPackIconGrp->SetActive(m_IsShowingGhostPackIcon);
    if (m_IsShowingGhostPackIcon)
        EvaluateCardPackAmountUI();
}

void OpenGhostPackScreen::EvaluateCardPackAmountUI() {
    // The quotient is the packs that can be bought, the remainder the progress to the next. 23,500
    // points give 2 packs and 3,500 of 10,000.
    const int packs = CPlayerData::m_StorePoint / kPackPrice;
    ShowProgress(*m_PackFillImage, *m_StorePointAmountText, CPlayerData::m_StorePoint % kPackPrice, kPackPrice);
    m_PackAmountText->SetText("X" + CountText(packs));
    m_NotEnoughPackBlocker->SetActive(packs <= 0);
    ShowWaitingPacks(*m_NotificationImage, *m_NotificationTotalPackCountText, *m_WaveAnim, packs);
}

void OpenGhostPackScreen::OnOpenScreen() {
    ModalScreen::OnOpenScreen();
    EvaluateCardPackAmountUI();
}

// The ghost-card viewer opens over this screen, so the key closes it first and this screen on the
// next press.
void OpenGhostPackScreen::OnBackKey() {
    if (m_ViewGhostCardScreen->m_IsScreenOpen)
        m_ViewGhostCardScreen->CloseScreen();
    else
        CloseScreen();
}

void OpenGhostPackScreen::PlayCloseSound() {
    SoundManager::GenericMenuClose(1, 1);
}

void OpenGhostPackScreen::OnPressOpenPack() {
    if (CPlayerData::m_StorePoint < kPackPrice)
        return;
    // The points go down before the redraw, so that the amounts show what is left: 20,000 points
    // leave 10,000 and one pack.
    CPlayerData::m_StorePoint -= kPackPrice;
    EvaluateCardPackAmountUI();
    m_OpenGhostPackCardScreen->OpenScreen(1);
}

} // namespace ff
