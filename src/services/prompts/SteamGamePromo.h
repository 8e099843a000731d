// Tells of the maker's other games, once for each promotion, when the away report closes.
#pragma once

#include "shell/screens/ModalScreen.h"

namespace ff {

struct CEventPlayer_OnCloseOfflineReportScreen;

/// Whether a player of so many days is shown promotions. Some of the server's version numbers act as switches.
bool IsInPromotionAudience(int playerAge, int serverGameVersion);

class SteamGamePromo final : public ModalScreen {
public:
    SteamGamePromo() { m_CloseIfScreenOpened = false; }

    void OnPressGameLink();

    /// Raise it to show the panel once more to everybody.
    int m_PromoIndex = 1;

private:
    void OnActivated() override;
    void OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen& event);
};

} // namespace ff
