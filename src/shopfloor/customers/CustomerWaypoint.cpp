// The spawner's life: start-up, the timer and the call-a-customer button.
#include "shopfloor/customers/CustomerWaypoint.h"

#include <fmt/format.h>

#include "core/events/AppEvents.h"
#include "core/events/ShopEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shopfloor/customers/Customer.h"
#include "shopfloor/customers/SpawnRules.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/props/SpecialEventCustomerUIBlocker.h"
#include "shopfloor/visitors/SpecialNPC.h"
#include "shopfloor/waypoints/Waypoint.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {

namespace {

bool DrawSecondCustomer() {
    constexpr int kCertain = 10'000;
    constexpr int kChancePerLevel = 50;
    // Counted in ten-thousandths: level 4 gives 200, and a card multiplier of 0.01 adds 100, so
    // 300 of the 10,000 possible draws win, or 3 percent. A chance of 0 never wins, since the draw
    // must be smaller.
    const float chance =
        static_cast<float>(kChancePerLevel * CPlayerData::m_UpgradeList[EUpgradeType::DestinyDoubleCustomerChance]) +
        kCertain * InventoryBase::GetGhostCardEffectMultiplier(EGhostCardEffect::CustomerDoubleChance);
    return chance > static_cast<float>(Random::Range(0, kCertain));
}

} // namespace

void CustomerWaypoint::OnCreated() {
    m_CustomerAddedPopupGrp->SetActive(false);
    m_MegaBlastBtn->SetActive(false);
    m_CustomerList = ChildComponents<Customer>(*m_CustomerGrp);
    m_SpecialNPCList = ChildComponents<SpecialNPC>(*m_SpecialNPCGrp);
    // Lists that were filled by hand win; the children of the group are taken only when a list is
    // empty.
    if (m_WaypointList.empty() && m_WaypointListGrp)
        m_WaypointList = ChildComponents<Waypoint>(*m_WaypointListGrp);
    if (m_AreaOfInterestList.empty() && m_AreaOfInterestListGrp)
        m_AreaOfInterestList = ChildComponents<Waypoint>(*m_AreaOfInterestListGrp);
    for (const auto& blocker : m_SpecialEventCustomerUIBlocker)
        blocker->Object().SetActive(false);
}

void CustomerWaypoint::OnActivated() {
    CEventManager::ListenWhileActive(this, &CustomerWaypoint::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &CustomerWaypoint::OnFinishHideLoadingScreen);
    CEventManager::ListenWhileActive(this, &CustomerWaypoint::OnSetCustomerSpawn);
    CEventManager::ListenWhileActive(this, &CustomerWaypoint::TutorialFinished);
}

void CustomerWaypoint::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    // The loading screen may have gone first and begun a start-up of its own. Without this stop
    // both would run to the end and each would bring in its opening customers.
    Stop(m_StartUp);
    m_StartUp = Start(StartUp());
    SetCanSpawn(CPlayerData::m_HasFinishedTutorial);
}

void CustomerWaypoint::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // Init sets this flag, so once a start-up has run there is nothing left to do here.
    if (m_FinishLoading)
        return;
    // Offline play: the backend's data may never come.
    m_StartUp = Start(StartUp());
    // Leaves the permission as it is, and makes the tap button agree with it.
    SetCanSpawn(m_CanSpawn);
}

Routine CustomerWaypoint::StartUp() {
    Init();
    // Meanwhile the rooms and the furniture show their waypoints.
    co_await Wait(0.2f);
    // The order matters: the waypoints are brought up to date, with a moment to settle, before the
    // first customers are set down on their paths.
    WaypointEditor::Instance()->RefreshAllWaypointData();
    co_await Wait(0.1f);
    SpawnGameStartCustomer();
    SpawnSpecialNPC();
}

void CustomerWaypoint::Init() {
    m_PlayTableList = ShopGameMode::GetPlayTableList();
    for (const auto& customer : m_CustomerList)
        customer->Init(this);
    for (const auto& visitor : m_SpecialNPCList)
        visitor->Init(this);
    // A trader who was in the shop when the game closed never got to walk out.
    CPlayerData::m_NPCTradeCardHasVisitedShop = false;
    m_SpecialEventCounter = 0;
    // Customer::Init hides figures without booking their departure, so the count is brought to
    // zero here by taking off all of it.
    UpdateCustomerCount(-m_TotalCurrentCustomerCount);
    // During a boost the current times may be the boosted ones, and storing those as defaults
    // would lose the ordinary ones.
    if (!m_IsCustomerBoosting) {
        m_TimePerCustomerMinDefault = m_TimePerCustomerMin;
        m_TimePerCustomerMaxDefault = m_TimePerCustomerMax;
    }
    // The tables seat their players once after loading, and a second start-up has just sent those home.
    if (std::exchange(m_FinishLoading, true))
        for (const auto& table : m_PlayTableList)
            table->RestorePlayers();
}

void CustomerWaypoint::SpawnGameStartCustomer() {
    if (!CPlayerData::m_HasFinishedTutorial)
        return;
    using enum EUpgradeType;
    int levels = 0;
    for (const EUpgradeType upgrade : {TapPowerLevel, CustomerSpendingPower, CustomerBuyMoreItem, CustomerSpawnTime})
        levels = SaturatingAdd(levels, CPlayerData::m_UpgradeList[upgrade]);
    const int count = DrawStartCustomerCount({.countOnClose = CPlayerData::m_CustomerCountOnClose,
                                              .secondsAway = GameInstance::m_OfflineTimeToEvaluate,
                                              .playerAgeDays = GameInstance::m_PlayerAge,
                                              .upgradeLevels = levels});
    // Booked once for the whole group, since LeaveShop will later take off one for each customer
    // who goes. RunTimedEntry books its own entries likewise.
    CPlayerData::m_CustomerCountOnClose = count;
    for (int entry = 0; entry < count; ++entry)
        CustomerEnterShop();
    // Runs after all have entered and moves only active customers, as the idle ones in the pool
    // have no visit under way.
    for (const auto& customer : m_CustomerList)
        if (customer->m_IsActive)
            customer->SetToRandomWaypointInPath();
}

void CustomerWaypoint::SetCanSpawn(bool canSpawn) {
    m_CanSpawn = canSpawn;
    m_CustomerAddTapGrp->SetActive(canSpawn);
    // A float cut short would stand still where it was.
    if (!canSpawn)
        m_CustomerAddedPopupGrp->SetActive(false);
}

void CustomerWaypoint::OnFrame() {
    // Until loading is done and spawning is allowed, neither the countdown nor the boost, trader
    // and event timers advance.
    if (!m_CanSpawn || !m_FinishLoading)
        return;
    m_Timer += Time::Delta();
    ShowCountdown();
    m_PitchCombo.Advance(Time::Delta());
    m_PitchCombo2.Advance(Time::Delta());
    if (m_Timer >= m_TimePerCustomer)
        RunTimedEntry();
    EvaluateBoosts();
    EvaluateTradeVisitorTimer();
    EvaluateSpecialEventTimer();
}

void CustomerWaypoint::ShowCountdown() {
    m_FillBar->m_FillAmount = m_Timer / m_TimePerCustomer;
    // With 2.34 seconds left this gives 23 and the text "2.3s". Taps can push the timer past its
    // goal, and the clamp then shows 0.0 instead of a negative time.
    const int tenths = RoundToInt(10 * Clamp(m_TimePerCustomer - m_Timer, 0.0f, 100.0f));
    // The text is built only when the visible tenth changes, not in every frame.
    if (std::exchange(m_ShownTenths, tenths) != tenths)
        m_TimerLeft->SetText(fmt::format("{}.{}s", tenths / 10, tenths % 10));
}

void CustomerWaypoint::RunTimedEntry() {
    m_PitchCombo.Play();
    // Hiding halts the float, so it starts again once shown.
    m_CustomerAddedPopupGrp->SetActive(false);
    m_CustomerAddedPopupGrp->SetActive(true);
    m_CustomerAddedAnim->Restart();
    // Anything beyond the goal is dropped: a timer at 12 of 10 seconds starts again from 0, not
    // from 2.
    m_Timer = 0;

    const int entries = DrawSecondCustomer() ? 2 : 1;
    m_CustomerAdd1Text->SetActive(entries == 1);
    m_CustomerAdd2Text->SetActive(entries == 2);
    for (int entry = 0; entry < entries; ++entry)
        CustomerEnterShop();
    AddCustomerPoints(entries);
    // The saved count grows by the same one or two, to balance what LeaveShop takes off later.
    CPlayerData::m_CustomerCountOnClose = SaturatingAdd(CPlayerData::m_CustomerCountOnClose, entries);
    CountTowardsMegaBlast();
}

void CustomerWaypoint::OnPressButton() {
    constexpr float kSecondsPerLevel = 0.04f;
    SoundManager::PlayAudio("SFX_Popup", 0.15f, 1.5f);
    m_TapWaveAnim->Restart();
    // During a boost a tap still gives its sound and wave but no time, except in the tutorial,
    // where taps keep counting.
    if (m_IsCustomerBoosting && CPlayerData::m_HasFinishedTutorial)
        return;
    // At level 25 a tap is worth 1 + 0.04 * 25 = 2 seconds. OnFrame does the spawning, so many
    // taps within one frame still lead to a single timed entry.
    m_Timer += 1 + kSecondsPerLevel * static_cast<float>(CPlayerData::m_UpgradeList[EUpgradeType::TapPowerLevel]);
}

} // namespace ff
