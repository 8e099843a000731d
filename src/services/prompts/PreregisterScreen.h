// Links to the store page of the maker's next game.
#pragma once

#include "shell/screens/ModalScreen.h"

namespace ff {

class PreregisterScreen final : public ModalScreen {
public:
    /// The preference that says the player has seen the panel.
    static constexpr const char* kSeenKey = "PreregisterQov2";

    PreregisterScreen() { m_CloseIfScreenOpened = false; }

    void OnPressOpenLink();

private:
    void OnCloseScreen() override;
    void PlayCloseSound() override;
};

} // namespace ff
