// The hub's life: the start of play, the back key, tap effects and rewards.
#include "shopfloor/hub/ShopGameMode.h"

#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/scene/Pool.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/hub/SaleRules.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {

void ShopGameMode::OnCreated() {
    if (m_TapVFXGrp)
        m_TapVFXList = ChildObjects(*m_TapVFXGrp);
}

void ShopGameMode::OnActivated() {
    CEventManager::ListenWhileActive(this, &ShopGameMode::OnGameDataFinishLoaded);
    CEventManager::ListenWhileActive(this, &ShopGameMode::OnFinishPlayfabDataLoading);
}

void ShopGameMode::OnFrame() {
    if (Input::PointerWentDown() && m_GlobalTapVFX) {
        m_GlobalTapVFX->Restart();
        m_GlobalTapVFX->Object().SetPosition(Vec3(Input::PointerPosition(), 0));
    }
    // Until the game data is in, the back key is ignored; the tap effect plays regardless.
    if (m_FinishLoading)
        EvaluateBackKey();
}

// The key counts on release, and not before the tutorial is done. Whether the main menu could be
// dragged at that moment travels with the event.
void ShopGameMode::EvaluateBackKey() {
    const bool hasBackKey = Application::m_DeviceKind != EDeviceKind::Ios;
    if (!hasBackKey || !Input::KeyWentUp(EKey::Back) || !CPlayerData::m_HasFinishedTutorial)
        return;
    Log::Info("DSTest OnPressBackButton m_CanDragMainMenuSlider : {}",
              GameInstance::m_CanDragMainMenuSlider ? "True" : "False");
    CEventManager::QueueEvent(CEventPlayer_OnPressBackButton(GameInstance::m_CanDragMainMenuSlider));
}

void ShopGameMode::OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&) {
    m_FinishLoading = true;
}

void ShopGameMode::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    GameInstance::m_CanAutoFillShelf = true;
    // The waits let the screens set themselves up on this same event first.
    if (CPlayerData::m_HasFinishedTutorial)
        After(0.1f, [this] { StartPlay(); });
    else
        After(0.2f, [this] { GrantTutorialGift(); });
}

// An absence to replay goes through EvaluateOfflineEarning, and automatic restocking is then not
// switched on here. Pack amounts and waypoints are refreshed on both paths, after the replay call.
void ShopGameMode::StartPlay() {
    if (GameInstance::m_OfflineTimeToEvaluate > 0) {
        EvaluateOfflineEarning();
    } else {
        GameInstance::m_CanAutoRestock = true;
        GameInstance::m_CanAutoFillShelf = true;
    }
    RefreshCardPackAmounts();
    WaypointEditor::Instance()->RefreshAllWaypointData();
}

void ShopGameMode::GrantTutorialGift() {
    constexpr BigNumberValue kStartingCoins{ENumberNotation::K, 10};
    // The gift belongs to one step of the tutorial, index 1 with subgroup 0. A player who loads
    // the game at a later step gets nothing here.
    if (CPlayerData::m_TutorialIndex != 1 || CPlayerData::m_TutorialSubgroupIndex != 0)
        return;
    // Booked as 1000 items sold, which is worth exactly one collection pack: a counter at 0 goes
    // to 1000, giving 1 pack with 0 left over.
    EvaluateAddCardPack(EItemType::BasicCardPack, kItemsSoldPerPack);
    CEventManager::QueueEvent(CEventPlayer_AddCoin(kStartingCoins, true));
}

// Reuses a pooled effect that is hidden at the moment. Effects hide themselves after playing,
// which frees them for the next tap.
void ShopGameMode::ShowTapVFX(Vec3 point) {
    ShowFirstHiddenAt(Instance()->m_TapVFXList, point);
}

void ShopGameMode::BoostCustomerChance() {
    constexpr float kTypeBoostSeconds = 30;
    constexpr float kRushSeconds = 15;
    SoundManager::PlayAudio("SFX_LevelUp", 1, 1);
    m_CustomerManager->BoostCustomerTypeChances({{ECustomerType::AverageJoe, 60},
                                                 {ECustomerType::Shark, 20},
                                                 {ECustomerType::Whale, 10},
                                                 {ECustomerType::Collector, 5},
                                                 {ECustomerType::SuperCollector, 2}},
                                                kTypeBoostSeconds);
    // The rush lasts half as long as the richer mix of customers, so the last 15 seconds of this
    // boost have the mix without the rush.
    m_CustomerManager->StartBoostCustomerCount(kRushSeconds);
    CEventManager::Instance()->OnNotify(CEventPlayer_CustomerBoostStarted());
}

void ShopGameMode::FinishWatchAdReduceRestockTime(float time) {
    SoundManager::PlayAudio("SFX_LevelUp", 1, 1);
    for (int order = 0; order < CPlayerData::m_StockTimerList.Count(); ++order)
        if (CPlayerData::m_IsStockProcessingList[order])
            CPlayerData::m_StockTimerList[order] += time;
    CEventManager::Instance()->OnNotify(CEventPlayer_RestockTimeReduced());
}

void ShopGameMode::DebugMaxCurrency() {
    CEventManager::QueueEvent(CEventPlayer_AddCoin({ENumberNotation::Qa, 100}, true));
    CEventManager::QueueEvent(CEventPlayer_AddFame(100'000, true));
}

void ShopGameMode::ActivateAutoBuy(double duration) {
    // Replaces the time left instead of adding to it: a call with 300 while 500 remain leaves 300.
    CPlayerData::m_AutoBuyTimeLeft = duration;
    m_EnableAutoCollectRestock = true;
}

} // namespace ff
