/*
 * Shows the destiny upgrades as rows on a slider screen, with the player's destiny points. The
 * rows are gathered once, on the first frame; arranging then picks the active ones from them by
 * the table, and only those are redrawn. The reborn flag in the player data ties Init to closing:
 * one opens the screen while it is set, the other clears it.
 */
#include "management/upgrades/UpgradeDestinyPowerScreen.h"

#include <utility>

#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/Tables.h"
#include "management/upgrades/UpgradeUI.h"
#include "platform/ui/Label.h"

namespace ff {

void UpgradeDestinyPowerScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &UpgradeDestinyPowerScreen::OnAddDP);
}

void UpgradeDestinyPowerScreen::OnFirstFrame() {
    GenericSliderScreen::OnFirstFrame();
    m_UpgradeUIList = CastUIListTo<UpgradeUI>();
    ArrangeUpgradeUI();
}

void UpgradeDestinyPowerScreen::Init() {
    EvaluateUpgradeUI();
    GenericSliderScreen::Init();
    // An open screen is left alone, so a second Init neither announces the restart again nor
    // reopens it.
    if (!CPlayerData::m_IsRebornChecking || m_IsScreenOpen)
        return;
    CEventManager::QueueEvent(CEventPlayer_OnRebornSequenceFinishRestart());
    OpenScreen();
}

void UpgradeDestinyPowerScreen::OnOpenScreen() {
    UpdateDPText();
    GenericSliderScreen::OnOpenScreen();
    ArrangeUpgradeUI();
    EvaluateUpgradeUI();
}

void UpgradeDestinyPowerScreen::OnCloseScreen() {
    GenericSliderScreen::OnCloseScreen();
    // Reads and clears the flag in one step, so later closes don't force another cloud save.
    if (std::exchange(CPlayerData::m_IsRebornChecking, false))
        CEventManager::QueueEvent(CEventPlayer_ForceCloudSave());
}

void UpgradeDestinyPowerScreen::ArrangeUpgradeUI() {
    m_ActiveUpgradeUIList = UpgradeUI::Arrange(m_UpgradeUIList, Tables::Stock().m_UpgradeDestinyPowerDataList, true,
                                               *m_PoolUIGrp, *m_VerticalLayoutGrp);
}

void UpgradeDestinyPowerScreen::EvaluateUpgradeUI() {
    for (const auto& row : m_ActiveUpgradeUIList) {
        row->Object().SetActive(true);
        row->UpdateUI();
    }
}

void UpgradeDestinyPowerScreen::UpdateDPText() {
    m_DPAmountText->SetText(Text::Number(CPlayerData::m_DestinyPoint) + " " + Tr("DP"));
}

} // namespace ff
