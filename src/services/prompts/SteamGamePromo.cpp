/*
 * Opens a promotion panel as the away report closes. Activation subscribes to the closing event;
 * the handler then checks the audience and the stored index, opens the screen and stores this
 * promotion's index. That stored index keeps the same promotion from opening again at the next
 * report.
 */
#include "services/prompts/SteamGamePromo.h"

#include "core/events/ScreenEvents.h"
#include "core/links/Links.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"

namespace ff {

namespace {

// In days.
constexpr int kYoungestAudience = 2;
constexpr int kOldestAudience = 30;

bool PromotesAtAnyAge(int serverGameVersion) {
    return serverGameVersion == 232 || serverGameVersion == 224;
}

bool PromotesFirstLink(int serverGameVersion) {
    return serverGameVersion == 231 || serverGameVersion == 223;
}

} // namespace

bool IsInPromotionAudience(int playerAge, int serverGameVersion) {
    // The version switch lifts the upper limit alone: at 45 days a player passes with 224 or 232,
    // but at 1 day with no version.
    return playerAge >= kYoungestAudience && (playerAge <= kOldestAudience || PromotesAtAnyAge(serverGameVersion));
}

void SteamGamePromo::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &SteamGamePromo::OnCloseOfflineReportScreen);
}

void SteamGamePromo::OnCloseOfflineReportScreen(const CEventPlayer_OnCloseOfflineReportScreen&) {
    if (!IsInPromotionAudience(GameInstance::m_PlayerAge, CPlayerData::m_ServerGameVersion) ||
        CPlayerData::m_SteamPromoIndex == m_PromoIndex)
        return;
    OpenScreen();
    CPlayerData::m_SteamPromoIndex = m_PromoIndex;
}

void SteamGamePromo::OnPressGameLink() {
    PlayCloseSound();
    OpenPage(PromotesFirstLink(CPlayerData::m_ServerGameVersion) ? "links.promotionA" : "links.promotionB");
}

} // namespace ff
