// A list screen with the store manager's controls: an on/off switch, and an edit mode for the settings of its rows.
// None of them works before the tutorial is finished.
#pragma once

#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class AutoManagerScreen : public GenericSliderScreen {
public:
    void OnPressAutoBuy(bool setEnable);
    void OnPressToggleAutoManagerEdit();

    /// The one that is shown tells how the switch stands.
    Handle<SceneObject> m_AutoBuyOnBtn, m_AutoBuyOffBtn;
    Handle<SceneObject> m_AutoManagerEditButton;
    /// Shown during the edit mode.
    Handle<SceneObject> m_AutoManagerEditMark;
    bool m_IsAutoManagerEditMode = false;

protected:
    virtual void SetManagerOn(bool setEnable) = 0;

    void OnCreated() override;
    void OnOpenScreen() override;
    /// Switching off also ends the edit mode.
    void ShowManagerSwitch(bool isOn);
    void SetAutoManagerEditMode(bool isEditMode);
};

} // namespace ff
