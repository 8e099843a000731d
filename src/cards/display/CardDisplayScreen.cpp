/*
 * Runs the parts common to a row of card places: the first drawing, the stepping between places
 * and the fade of the top canvas while the sheet is open. The row starts hidden, and the derived
 * class's Init draws it when the player data arrives or, failing that, when the loading screen has
 * gone. The arrows then end in the derived class's CycleTo.
 */
#include "cards/display/CardDisplayScreen.h"

#include <algorithm>
#include <utility>

#include "cards/face/CardUI.h"
#include "core/events/AppEvents.h"
#include "core/sound/SoundManager.h"
#include "platform/animation/Animation.h"
#include "shopfloor/hub/ShopGameMode.h"

namespace ff {

void CardDisplayScreen::OnCreated() {
    m_MaxUnlockedDisplayCount = m_3dCardUIDisplayList.Count();
    HideCardsOnDisplay();
}

void CardDisplayScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &CardDisplayScreen::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &CardDisplayScreen::OnFinishHideLoadingScreen);
}

void CardDisplayScreen::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    m_HasInit = true;
    Init();
}

// A fallback for when no data event has come first: the exchange sets the flag and lets Init run
// just if it was still unset. The data event itself draws without this test.
void CardDisplayScreen::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    if (!std::exchange(m_HasInit, true))
        Init();
}

void CardDisplayScreen::OnOpenScreen() {
    ModalScreen::OnOpenScreen();
    m_TopCanvasFadeAnim->Play("FadeOffCanvasGroup");
}

void CardDisplayScreen::OnCloseScreen() {
    ModalScreen::OnCloseScreen();
    ShopGameMode::Instance()->DeSelectGameShelf();
    m_TopCanvasFadeAnim->Play("FadeInCanvasGroup");
}

void CardDisplayScreen::CycleBy(int step) {
    SoundManager::GenericConfirm();
    // Adding the count before the remainder keeps the sum from going negative on a step back. With
    // 4 places, going back from 0 gives (0 + 4 - 1) % 4 = 3, and going on from 3 gives 8 % 4 = 0.
    CycleTo((m_CurrentSelectedIndex + m_MaxUnlockedDisplayCount + step) % m_MaxUnlockedDisplayCount);
}

bool CardDisplayScreen::HasCardOnDisplay() const {
    return std::ranges::any_of(m_3dCardUIDisplayList, [](const auto& card) { return card->Object().IsActive(); });
}

void CardDisplayScreen::HideCardsOnDisplay() {
    for (const auto& card : m_3dCardUIDisplayList)
        card->Object().SetActive(false);
}

void CardDisplayScreen::RewindCardAnimations() {
    for (const auto& animation : m_3dCardAnimList)
        animation->Rewind();
}

} // namespace ff
