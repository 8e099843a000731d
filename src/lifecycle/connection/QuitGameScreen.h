// The quit prompt, which the back key opens when there is nothing else to close.
#pragma once

#include "shell/screens/ModalScreen.h"

namespace ff {

class QuitGameScreen : public ModalScreen {
public:
    QuitGameScreen() { m_CloseIfScreenOpened = false; }

    /// Saves, and quits once the cloud has had a few seconds to take the save.
    void OnPressQuitGame();

private:
    void OnActivated() override;
    /// Past the button guard: after a pinch it stays closed until the next touch, and a key is no touch.
    void OnBackKey() override { OnCloseScreen(); }
    void PlayCloseSound() override;
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);
};

} // namespace ff
