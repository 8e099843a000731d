/*
 * Handles the manager's switch and the edit mode. A press on the switch goes to SetManagerOn,
 * which the derived screen supplies, while ShowManagerSwitch only displays a state. The edit mode
 * is passed on to each row.
 */
#include "management/restock/AutoManagerScreen.h"

#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "management/restock/AutoManagerRow.h"

namespace ff {

void AutoManagerScreen::OnCreated() {
    GenericSliderScreen::OnCreated();
    ShowManagerSwitch(false);
    m_AutoManagerEditButton->SetActive(false);
}

void AutoManagerScreen::OnOpenScreen() {
    // An edit mode left on at the last visit is ended before the screen opens.
    SetAutoManagerEditMode(false);
    GenericSliderScreen::OnOpenScreen();
}

void AutoManagerScreen::OnPressAutoBuy(bool setEnable) {
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    SoundManager::GenericConfirm();
    SetManagerOn(setEnable);
}

void AutoManagerScreen::OnPressToggleAutoManagerEdit() {
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    SoundManager::GenericConfirm();
    SetAutoManagerEditMode(!m_IsAutoManagerEditMode);
}

void AutoManagerScreen::ShowManagerSwitch(bool isOn) {
    m_AutoBuyOnBtn->SetActive(isOn);
    m_AutoBuyOffBtn->SetActive(!isOn);
    // The edit mode does not outlast the manager being switched off.
    if (!isOn)
        SetAutoManagerEditMode(false);
}

void AutoManagerScreen::SetAutoManagerEditMode(bool isEditMode) {
    m_IsAutoManagerEditMode = isEditMode;
    m_AutoManagerEditMark->SetActive(isEditMode);
    for (AutoManagerRow* row : CastUIListTo<AutoManagerRow>())
        row->SetAutoManagerEditMode(isEditMode);
}

} // namespace ff
