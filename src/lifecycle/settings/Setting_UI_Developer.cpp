// The developer panel: short cuts for testing.
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "cards/reborn/RebornRules.h"
#include "core/enums/ProgressEnums.h"
#include "core/events/AccountEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/InputEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/Tables.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/naming/ShopName.h"
#include "lifecycle/settings/Setting_UI.h"
#include "shell/input/TouchKeyboardManager.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

#include <algorithm>
#include <array>

namespace ff {
namespace {

// Added to upgrades and to shelf levels alike. Only the upgrades are held to a ceiling, in
// RaiseUpgrades.
constexpr int kLevelsPerPress = 10;

/// From `first` up to, but without, `end`.
void RaiseUpgrades(EUpgradeType first, EUpgradeType end) {
    // A level of 85 becomes 95, and the next press makes it 100 rather than 105. Further presses
    // change nothing.
    constexpr int kMaxLevel = 100;
    for (int type = static_cast<int>(first); type < static_cast<int>(end); ++type)
        CPlayerData::m_UpgradeList[type] = std::min(CPlayerData::m_UpgradeList[type] + kLevelsPerPress, kMaxLevel);
}

void RebuildShop() {
    // The scene change is queued, not carried out here, so the caller must have its changes to the
    // player's data made by the time the event is handled.
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

} // namespace

bool Setting_UI::IsCheatMode() {
    return CGameManager::Instance()->IsCheatMode();
}

void Setting_UI::OnPressCheatUnlockCard() {
    if (!IsCheatMode())
        return;
    // Every count goes up by one, also for cards already owned, so each press adds a further copy
    // of each card in both albums.
    for (List<int>* album : {&CPlayerData::m_CardCollectedList, &CPlayerData::m_CardCollectedDimensionList})
        for (int& count : *album)
            ++count;
    // This list holds monster ids rather than counts. It is emptied first, or a second press would
    // enter each monster twice.
    CPlayerData::m_CardCollectedChampionList.clear();
    for (const EMonsterType monster : Tables::Monsters().m_ShownMonsterList)
        CPlayerData::m_CardCollectedChampionList.push_back(static_cast<int>(monster));
}

void Setting_UI::OnPressCheatGetMoney(int index) {
    if (!IsCheatMode())
        return;
    using enum ENumberNotation;
    constexpr std::array kNotations{M, B, T, Qa};
    // The index comes from the button, so it is checked before the lookup. Index 1 gives B, and
    // with the 100 below that makes a hundred billion. An index outside 0 to 3 falls back to None.
    const ENumberNotation notation = index >= 0 && index < std::ssize(kNotations) ? kNotations[index] : None;
    CEventManager::QueueEvent(CEventPlayer_AddCoin({notation, 100}, true));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 1000);
}

void Setting_UI::OnPressCheatGetFame() {
    if (!IsCheatMode())
        return;
    CEventManager::QueueEvent(CEventPlayer_AddFame(100'000, true));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, 10'000);
}

void Setting_UI::OnPressCheatUnlockAllShelf() {
    if (!IsCheatMode())
        return;
    for (int shelf = 0; shelf < CPlayerData::m_IsShelfUnlocked.Count(); ++shelf)
        CPlayerData::m_IsShelfUnlocked[shelf] = true;
    // The flags alone are only data. Loading the Start scene again lets the shop be set up from
    // them.
    RebuildShop();
}

void Setting_UI::OnPressCheatUpgradeShelf() {
    if (!IsCheatMode())
        return;
    for (ShelfInventoryData& shelf : CPlayerData::m_ShelfInventoryData)
        shelf.level += kLevelsPerPress;
}

void Setting_UI::OnPressCheatUpgradeShopAll() {
    // DestinyExtraGold ends this range and begins that of OnPressCheatUpgradeDestinyAll, so no
    // upgrade is raised by both buttons. A new type placed between the bounds joins the range by
    // its position in the enum.
    if (IsCheatMode())
        RaiseUpgrades(EUpgradeType::BasicCardPackSupply, EUpgradeType::DestinyExtraGold);
}

void Setting_UI::OnPressCheatUpgradeDestinyAll() {
    if (IsCheatMode())
        RaiseUpgrades(EUpgradeType::DestinyExtraGold, EUpgradeType::MAX);
}

void Setting_UI::OnPressCheatGetAllAncientArtifact() {
    if (!IsCheatMode())
        return;
    using enum EMonsterType;
    for (const EMonsterType type : {AncientArtifactBtmL, AncientArtifactBtmR, AncientArtifactTopL, AncientArtifactTopR})
        CPlayerData::AddCard(type, ECardBorderType::Base, false, 1, false);
    // One event stands for all four pieces, and it is queued after they have been added, so its
    // listeners find the set complete.
    CEventManager::QueueEvent(CEventPlayer_RolledAncientArtifact(AncientArtifactTopR));
}

void Setting_UI::OnPressCheatResetShop(bool resetTutorial) {
    if (!IsCheatMode())
        return;
    ResetForReborn(0);
    // Set after the reset, so that no destiny points remain, whatever ResetForReborn leaves
    // behind.
    CPlayerData::m_DestinyPoint = 0;
    if (resetTutorial) {
        CPlayerData::m_HasFinishedTutorial = false;
        CPlayerData::m_IsRebornChecking = false;
        CPlayerData::m_TutorialIndex = 0;
        CPlayerData::m_TutorialSubgroupIndex = 0;
    }
    // Both saves come after the last change and before the scene change is queued, so that the
    // file and the cloud are given the state after the reset.
    CGameManager::Instance()->SaveGame(true);
    PlayFabSaveData::SaveCloudData();
    RebuildShop();
}

void Setting_UI::OnPressChangeShopName() {
    // The order of the conditions matters: the keyboard opens in the cheat mode only, and the
    // listener is added only if the input really started.
    if (IsCheatMode() && TouchKeyboardManager::StartInput("", kMaxShopNameLength, false, true))
        CEventManager::AddListener(this, &Setting_UI::CPlayer_OnWaitForKeyboardInput);
}

void Setting_UI::CPlayer_OnWaitForKeyboardInput(const CEventPlayer_WaitForKeyboardInput& event) {
    // The listener serves a single input. If it stayed, text typed for another purpose would
    // rename the shop.
    CEventManager::RemoveListener(this, &Setting_UI::CPlayer_OnWaitForKeyboardInput);
    // A name with a problem is dropped without a notice, and the old one stays. The listener is
    // gone by then, so another try needs another press.
    if (ShopNameProblem(event.m_Text))
        return;
    PlayFabLogin::UpdateUserDisplayName(event.m_Text);
    CPlayerData::SetPlayerName(event.m_Text);
    CEventManager::QueueEvent(CFabEvent_UpdateDisplayNameStatus(true));
}

void Setting_UI::OnPressCloseCheatScreen() {
    m_CheatScreenGroup->SetActive(false);
}

} // namespace ff
