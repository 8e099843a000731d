// The customer spawner. It owns the pool of customers and the special visitors, decides who walks in and when, runs
// the call-a-customer button and the boosts, and hands each sale on to be credited.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "core/tables/CustomerProfile.h"
#include "platform/List.h"
#include "platform/scene/Component.h"
#include "shopfloor/customers/PitchCombo.h"

namespace ff {

class Animation;
class Customer;
class Image;
class Label;
class SaleCardDisplayScreen;
class ShelfSelector;
class SpecialEventCustomerUIBlocker;
class SpecialEventScreen;
class SpecialNPC;
class Waypoint;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_SetCustomerSpawn;
struct CEventPlayer_TutorialFinished;
struct CFabEvent_FinishPlayfabDataLoading;

class CustomerWaypoint final : public Component {
public:
    /// Empties the shop.
    void Init();
    /// Lets one customer in, if there is room, and sets the wait for the next.
    void CustomerEnterShop();
    void ActivatePlayTableCustomer(ShelfSelector* playTable, Waypoint* chairWaypoint, int chairWaypointIndex,
                                   bool spawnAtChair);
    void UpdateCustomerCount(int addAmount);
    /// A copy of a randomly drawn profile, with a budget of its own.
    CustomerProfile GenerateRandomCustomerProfile() const;
    /// The same as if no boost of who comes were running, for the time away: a boost lasts seconds, not the absence.
    static CustomerProfile GenerateUsualCustomerProfile();
    /// The bounds of the wait between customers as they are when no spawn boost runs.
    float UsualTimePerCustomerMin() const {
        return m_IsCustomerBoosting ? m_TimePerCustomerMinDefault : m_TimePerCustomerMin;
    }
    float UsualTimePerCustomerMax() const {
        return m_IsCustomerBoosting ? m_TimePerCustomerMaxDefault : m_TimePerCustomerMax;
    }
    const List<Handle<Customer>>& GetCustomerList() const { return m_CustomerList; }

    // ---- Buttons and boosts

    void OnPressButton();
    void OnPressMegaBlastButton();
    /// Customers come as fast as they can for so many seconds.
    void StartBoostCustomerCount(float maxTime);
    /// Adds percentage points to a type's chance for so many seconds.
    void BoostCustomerTypeChance(ECustomerType type, int chanceAdd, float maxTime);
    void BoostCustomerTypeChances(const List<std::pair<ECustomerType, int>>& chanceAdds, float maxTime);

    // ---- Sales

    void CustomerBuy(Customer* customer, EShelfType shelfType, EItemType itemType, int amount);
    void CustomerBuyCard(Customer* customer, int cardDisplayIndex);

    // ---- Special visitors

    void SpawnSpecialNPC();
    void SpawnTradeCardCustomerNPC();
    void ActivateSpecialNPC(ESpecialNPCType index);

    // ---- Special events

    void StartSpecialEvent(int index, Handle<SpecialEventScreen> eventScreen);
    void EvaluateSpecialEventTimer();
    void SpawnSpecialEventCustomer(int specialIndexCustomerIndex);
    /// Gives most customers the decoration of the event that started last.
    void EvaluateSpawnSpecialEventCustomerDeco(Customer* customer);
    /// A free tap target, or none.
    SpecialEventCustomerUIBlocker* GetSpecialEventCustomerUIBlocker() const;
    void OnPressSpecialEventCustomer(int specialEventCustomerIndex);
    void OnSpecialEventCustomerReachedEnd();

    /// The walkable graph, as of its last rebuild.
    List<Handle<Waypoint>> m_WaypointList;
    List<Handle<Waypoint>> m_AreaOfInterestList;
    Handle<SceneObject> m_WaypointListGrp;
    Handle<SceneObject> m_AreaOfInterestListGrp;
    /// Their children are the customers, and the visitors in the order of `ESpecialNPCType`.
    Handle<SceneObject> m_CustomerGrp;
    Handle<SceneObject> m_SpecialNPCGrp;
    List<Handle<Customer>> m_CustomerList;
    List<Handle<SpecialEventCustomerUIBlocker>> m_SpecialEventCustomerUIBlocker;
    Handle<SaleCardDisplayScreen> m_SaleCardDisplayScreen;

    // Seconds between customers. Live play starts from `Max`; the replay of time away draws between all three.
    float m_TimePerCustomerMin = 2;
    float m_TimePerCustomerMax = 6;
    float m_TimePerCustomerOfflineMax = 7;
    float m_MinimumTimePerCustomer = 0.75f;

    /// Customers in the shop, without the event character.
    int m_TotalCurrentCustomerCount = 0;

    Handle<SceneObject> m_CustomerAddTapGrp;
    Handle<Label> m_TimerLeft;
    Handle<Image> m_FillBar;
    Handle<Label> m_TotalCurrentCustomerCountText;
    Handle<Animation> m_TapWaveAnim;
    Handle<SceneObject> m_CustomerAddedPopupGrp;
    Handle<Animation> m_CustomerAddedAnim;
    Handle<SceneObject> m_CustomerAdd1Text;
    Handle<SceneObject> m_CustomerAdd2Text;
    Handle<SceneObject> m_MegaBlastBtn;
    Handle<Animation> m_MegaBlastWaveAnim;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen& event);
    void OnSetCustomerSpawn(const CEventPlayer_SetCustomerSpawn& event);
    void TutorialFinished(const CEventPlayer_TutorialFinished& event);

    Routine StartUp();
    void SpawnGameStartCustomer();
    void SetCanSpawn(bool canSpawn);
    void ShowCountdown();
    void RunTimedEntry();
    /// The first hidden customer, or none if the shop is full.
    Customer* FindFreeCustomer() const;
    bool TrySendToPlayTable();
    static bool SendShopping(Customer& customer);
    void AddCustomerPoints(int points);

    void StartSpawnBoost(float seconds, float timePerCustomer);
    void EvaluateBoosts();
    void CountTowardsMegaBlast();
    Routine TutorialRush();
    void EvaluateTradeVisitorTimer();

    List<Handle<ShelfSelector>> m_PlayTableList;
    List<Handle<SpecialNPC>> m_SpecialNPCList;
    RoutineId m_StartUp = RoutineId::None;
    bool m_FinishLoading = false;
    bool m_CanSpawn = true;
    /// Seconds since the last timed entry, and between two; a tap adds to the first.
    float m_Timer = 0;
    float m_TimePerCustomer = 10;
    /// Seconds between customers before a boost changed them, to go back to when it ends.
    float m_TimePerCustomerMinDefault = 0;
    float m_TimePerCustomerMaxDefault = 0;
    /// What the countdown label reads, so that it is rewritten only when that changes.
    int m_ShownTenths = -1;

    bool m_IsCustomerBoosting = false;
    /// Seconds into the spawn boost, and how many seconds it lasts.
    float m_CustomerBoostingTimer = 0;
    float m_CustomerBoostingTime = 30;
    /// Timed entries towards the offer of the mega blast.
    int m_SpawnedCustomerCount = 0;
    /// Every hundred make a leaderboard point.
    int m_TotalCustomerPoint = 0;
    PitchCombo m_PitchCombo{"SFX_Gift", 20};
    PitchCombo m_PitchCombo2{"SFX_CustomerBuy", 10};

    Handle<SpecialEventScreen> m_SpecialEventScreen;
    bool m_SpecialEventStarted = false;
    int m_EventIndex = 0;
    /// Event characters in the shop.
    int m_SpecialEventCounter = 0;
    /// Seconds since the last event character came, and until the next one comes.
    float m_SpecialEventTimer = 0;
    float m_SpecialEventTime = 100;
};

} // namespace ff
