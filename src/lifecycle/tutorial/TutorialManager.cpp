/*
 * Runs one part of the tutorial. Either loading event leads, after a short wait, to a check of
 * this part's index against the player's; if they match, the player's current step is shown. Going
 * on from the last step ends the part, which moves the player's index on and then starts the
 * linked parts; reaching the final index also pays the gift and saves. The parts share the static
 * player data, so the index there has to change before a linked part compares itself with it.
 */
#include "lifecycle/tutorial/TutorialManager.h"

#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "core/enums/ProgressEnums.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/tutorial/TutorialRules.h"
#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/CorvelAnalytic.h"
#include "services/analytics/FirebaseAnalytic.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

#include <algorithm>

namespace ff {
namespace {

using Player = CPlayerData;

// Brings step, coins and stock into agreement before the first part is shown. With step 6 saved,
// supply level 1 and 400 packs in stock, the player goes back to step 5 with at least 10K coins,
// and the 400 packs stay.
void MatchStepToShop() {
    int& stock = Player::m_StockCountList[EItemType::BasicCardPack];
    const tutorial::Resumption resumption =
        tutorial::ResumeFrom({.step = Player::m_TutorialSubgroupIndex,
                              .supplyLevel = Player::m_UpgradeList[EUpgradeType::BasicCardPackSupply],
                              .packsInStock = stock,
                              .hasFirstShelf = InventoryBase::IsShelfUnlocked(EShelfType::ShelfFrontA),
                              .counterLevel = Player::m_ShelfInventoryData[EShelfType::CounterFront].level});
    Player::m_TutorialSubgroupIndex = resumption.step;
    // Coins are only ever topped up: 3K becomes 10K where 10K is needed, while 12K is left alone.
    // Zero means that the step asks for none.
    if (!resumption.coins.IsEqualZero() && !Player::m_CoinValue.IsMoreThan(resumption.coins))
        CEventManager::QueueEvent(CEventPlayer_SetCoin(resumption.coins));
    if (resumption.packsInStock > 0)
        stock = std::max(stock, resumption.packsInStock);
}

void StartAfresh() {
    // The backend holds the gems, and the counter comes with the shop. Neither is handed out again before a reload.
    // Whether the cloud copy has been taken is no part of the shop: once it has, it must not replace what is played
    // next.
    const int gems = Player::m_GemAmount;
    const bool canCloudLoad = Player::m_CanCloudLoad;
    Player::CreateDefaultData(false);
    Player::m_GemAmount = gems;
    Player::m_CanCloudLoad = canCloudLoad;
    InventoryBase::SetShelfUnlock(EShelfType::CounterFront, true);
}

/// The cloud's part and step are old if the tutorial's last write was lost. They must not send a finished player back,
/// here or on the next device.
void ConfirmFinished() {
    if (Player::m_TutorialIndex < tutorial::kFinished) {
        Player::m_TutorialIndex = tutorial::kFinished;
        Player::m_TutorialSubgroupIndex = 0;
    }
    // Written even if the index here was already right, since the copy in the cloud may be the
    // only one that is behind.
    PlayFabSaveData::SaveTutorialData();
}

void SaveToCloud() {
    PlayFabSaveData::SaveTutorialData();
    PlayFabSaveData::SaveCloudData();
}

void FinishWholeTutorial() {
    constexpr BigNumberValue kGiftCoins{ENumberNotation::K, 10};
    constexpr int kGiftPacks = 2000;
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gold, 100);
    // Delivered at once, so that the saves below have it.
    CEventManager::Instance()->OnNotify(CEventPlayer_AddCoin(kGiftCoins, false));
    InventoryBase::AddStock(EItemType::BasicCardPack, kGiftPacks);
    // The flag and the gift must be in the player data before the saves further down, or a reload
    // could bring back an unfinished tutorial.
    Player::m_HasFinishedTutorial = true;
    Preferences::SetInt(CGameManager::kFinishedTutorialKey, 1);
    CEventManager::QueueEvent(CEventPlayer_TutorialFinished(true));
    CorvelAnalytic::OnTutorialFinished();
    FirebaseAnalytic::LogEndTutorial();
    AppsFlyerManager::Instance()->FinishedTutorial();
    SaveToCloud();
    GameInstance::m_CanAutoRestock = true;
    GameInstance::m_NewlyFinishedTutorial = true;
    PlayFabLogin::Server_AddGlobalPoint(Player::m_GlobalPointCached);
    CGameManager::Instance()->SaveGameData(true);
}

} // namespace

void TutorialManager::OnActivated() {
    CEventManager::ListenWhileActive(this, &TutorialManager::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &TutorialManager::OnFinishHideLoadingScreen);
}

void TutorialManager::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    m_HasInit = true;
    Start(DelayInit());
}

void TutorialManager::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // If the loading screen goes before the backend's data is in, the part starts with what the
    // player has so far, and `DelayInit` runs again once the data arrives.
    if (!m_HasInit)
        Start(DelayInit());
}

Routine TutorialManager::DelayInit() {
    // The screens set themselves up on the same events.
    co_await Wait(0.1f);
    if (Player::m_HasFinishedTutorial)
        ConfirmFinished();
    // Only the part that is due: a later one would judge a step that the earlier has just shown or passed over.
    if (Player::m_TutorialIndex == tutorial::kPreparing && m_TutorialIndex == tutorial::kPreparing) {
        MatchStepToShop();
        // Asked only after the matching: a saved step 0 with supply level 1 has become step 3 by
        // now, and that shop must not be wiped.
        if (!Player::m_HasFinishedTutorial && Player::m_TutorialSubgroupIndex == 0) {
            FirebaseAnalytic::LogStartTutorial();
            StartAfresh();
        }
    }
    Init();
}

void TutorialManager::Init() {
    const CGameManager& game = *CGameManager::Instance();
    // With both switches on, the reset wins.
    if (game.m_DeveloperModeEnabled && (game.m_ForceFinishTutorial || game.m_ForceResetTutorial))
        Player::m_HasFinishedTutorial = !game.m_ForceResetTutorial;
    // The first flag is this part's own, not the player's. It keeps a part that has ended from
    // showing again when a later event or a link calls this.
    if (m_HasFinishedTutorial || m_TutorialIndex != Player::m_TutorialIndex)
        m_ScreenGroup->SetActive(false);
    else
        ShowTutorial();
}

void TutorialManager::ShowTutorial() {
    GameInstance::m_OfflineTimeToEvaluate = 0;
    if (m_WorldUIRaycaster)
        m_WorldUIRaycaster->SetEnabled(false);
    SetAllActive(m_HiddenObjectList, false);
    // Ahead of the step: one that is passed over can finish this part, and the next part's word must be the last.
    if (m_DisableCustomerSpawn)
        CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(false));
    if (m_EnableCustomerSpawn)
        CEventManager::QueueEvent(CEventPlayer_SetCustomerSpawn(true));
    // Every step gets its manager and number before any is shown, because showing one can run
    // straight on into the next.
    for (int step = 0; step < m_SubGroupList.Count(); ++step)
        m_SubGroupList[step]->Init(this, step);
    m_ScreenGroup->SetActive(true);
    if (m_SubGroupList.empty())
        return;

    // A saved step beyond the list falls back to the last one. The clamp needs at least one step,
    // hence the return above.
    const int current = std::clamp(Player::m_TutorialSubgroupIndex, 0, m_SubGroupList.Count() - 1);
    // Everything was hidden again above, so what the earlier steps revealed is shown anew.
    // Resuming at step 3 replays the lists of steps 0, 1 and 2.
    for (int step = 0; step < current; ++step)
        for (const int index : m_SubGroupList[step]->m_UnhideObjectIndex)
            UnHideObject(index);
    m_SubGroupList[current]->ShowGroup();
}

void TutorialManager::GoNextGroup(int currentSubgroupIndex, const List<int>& unhideObjectIndex) {
    // A late call from a step must not revive a part that is over or finish it twice.
    if (m_HasFinishedTutorial)
        return;
    const int next = currentSubgroupIndex + 1;
    if (next >= m_SubGroupList.Count()) {
        TutorialFinish();
        return;
    }
    m_SubGroupList[next]->ShowGroup();
    for (const int index : unhideObjectIndex)
        UnHideObject(index);
}

void TutorialManager::UnHideObject(int index) {
    m_HiddenObjectList[index]->SetActive(true);
}

void TutorialManager::TutorialFinish() {
    // Set first, so that nothing called from here can show this part or move it on again.
    m_HasFinishedTutorial = true;
    if (m_IsMainMenuTutorial && !m_SkipUpdateIndex)
        AdvancePlayerIndex();
    for (TutorialManager* next : {m_LinkToNextTutorialAfterFinish.Get(), m_LinkToNextTutorialAfterFinish2.Get()})
        if (next)
            next->Init();
    if (m_HideTutorialAfterFinish)
        m_HideTutorialAfterFinish->TutorialFinish();
    Object().SetActive(false);
}

void TutorialManager::AdvancePlayerIndex() {
    // Counted from this part's index rather than the player's, so a repeated call gives the same
    // result. Steps are numbered within their part and start again at 0.
    Player::m_TutorialIndex = m_TutorialIndex + 1;
    Player::m_TutorialSubgroupIndex = 0;
    if (m_TutorialIndex == tutorial::kPreparing) {
        SaveToCloud();
        CGameManager::Instance()->SaveGameData(true);
    }
    if (Player::m_TutorialIndex >= tutorial::kFinished) {
        if (m_WorldUIRaycaster)
            m_WorldUIRaycaster->SetEnabled(true);
        FinishWholeTutorial();
    }
}

Routine TutorialManager::StartFirstTutorialLevel() {
    co_await Wait(0.5f);
    GameInstance::m_CanStartLoadingScreen = true;
}

} // namespace ff
