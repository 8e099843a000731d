/*
 * Steps through a list of pages, one visible at a time, whenever a destiny card is rolled and the
 * finished flag is not yet set. The flag is set on stepping past the last page, so a tutorial left
 * halfway starts again at the first page with the next such card.
 */
#include "cards/packs/TutorialDestinyCard.h"

#include "cards/packs/OpenPackScreen.h"
#include "core/events/CardEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

void TutorialDestinyCard::OnActivated() {
    CEventManager::ListenWhileActive(this, &TutorialDestinyCard::OnRolledDestinyCard);
}

void TutorialDestinyCard::OnRolledDestinyCard(const CEventPlayer_RolledDestinyCard&) {
    if (!CPlayerData::m_TutorialDestinyCardFinished)
        StartTutorial();
}

void TutorialDestinyCard::StartTutorial() {
    m_CurrentIndex = 0;
    // Clears a page left open by an earlier, unfinished run. The list needs at least one page.
    SetAllActive(m_ScreenList, false);
    m_ScreenList[0]->SetActive(true);
    m_OpenPackScreen->CloseScreen();
    m_ShopScreen->CloseScreen();
}

void TutorialDestinyCard::OnGoNext() {
    SoundManager::GenericConfirm();
    m_ScreenList[m_CurrentIndex]->SetActive(false);
    if (m_ScreenList.HasIndex(++m_CurrentIndex))
        m_ScreenList[m_CurrentIndex]->SetActive(true);
    else
        CPlayerData::m_TutorialDestinyCardFinished = true;
}

} // namespace ff
