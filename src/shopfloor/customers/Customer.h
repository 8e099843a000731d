// One pooled customer. It walks the path it is given, stops at the shelves and stands it passes and decides there
// what to buy, or sits down at a play table. At the end of its path it hides, which frees it for the next visit.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "core/tables/CustomerProfile.h"
#include "platform/scene/Scene.h"
#include "shopfloor/customers/PathWalker.h"

namespace ff {

class PlayCard;
class SaleCardSelector;
class ShelfSelector;
class SpecialEventCustomerUIBlocker;

/// What a special event makes of a customer. The two decorated kinds are numbered like their events.
struct EventCustomerKind {
    static constexpr int kOrdinary = 0;
    /// Walks through in a costume, and runs when tapped. It is not counted as a customer.
    static constexpr int kCharacter = 1;
    static constexpr int kDecoratedBuyer = 2;
    static constexpr int kDecoratedOnlooker = 3;

    static constexpr bool IsDecorated(int kind) { return kind == kDecoratedBuyer || kind == kDecoratedOnlooker; }
};

class Customer final : public PathWalker {
public:
    /// Ends whatever visit is under way, and hides.
    void Init(CustomerWaypoint* customerWaypoint);
    void ActivateCustomer(Path waypointList, Waypoint* chosenDestination);
    /// Skips the start of the path, so that a shop that has just loaded looks busy.
    void SetToRandomWaypointInPath();
    void ReachEnd();
    const CustomerProfile& GetCustomerProfile() const { return m_CustomerProfile; }

    // ---- Play tables

    void ActivatePlayTableCustomerWaypoint(Path waypointList, Path waypointExitList, ShelfSelector* playTable);
    /// A table gives one of its players 0 and the other 1.
    void StartPlaying(int index);
    void ExitShop();
    void SetCurrentPlayTable(ShelfSelector* playTable);
    ShelfSelector* GetCurrentPlayTable() const { return m_CurrentPlayTable; }

    // ---- Special events

    /// Straight after an activation, with an `EventCustomerKind`.
    void ActivateSpecialEventCustomer(int specialIndexCustomerIndex);
    void OnPressSpecialEventCustomer();
    void EvaluateSpecialEventCustomerTimer();
    void EvaluateSpecialEventCustomerTimerAction();
    void EvaluateSpecialEventDestroyModel();
    /// Such a customer only looks, and never buys.
    bool IsSpecialEventCustomer() const;

    // ---- Buying

    void ThinkIfWantBuyItem();
    void ThinkIfWantBuyDisplayedCard();
    void ShowBuyEmote();
    void ShowBuyEmoteDelayed();
    void ShowNoBuyEmote();
    void ShowNoMoneyBuyEmote();
    void ShowWowEmote();
    /// Thinking has no bubble.
    void ShowThinkingEmote() {}
    void ShowPurchasedAmountUI(EItemType itemType, int amount, BigNumberValue totalEarning);
    void ShowPurchasedCardUI(int cardIndex, int cardType, BigNumberValue totalEarning);

    /// This visit's own copy: `maxMoney` is what is left to spend.
    CustomerProfile m_CustomerProfile;
    /// Shelf decisions made during this visit.
    int m_ThinkIfBuyCount = 0;
    Handle<SceneObject> m_RightHandJoint;
    Handle<SceneObject> m_DeckPosition;
    Handle<SceneObject> m_SpecialEventModelGrp;
    Handle<SceneObject> m_SpecialEventHeadModelGrp;
    /// By `EventCustomerKind`: a whole body for the character, a head decoration for the others.
    List<ObjectTemplate> m_SpecialEventModelList;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override { ReturnPlayCard(); }

    void Hide();
    void LeaveShop();
    void ArriveAtWaypoint();
    bool WantsToStopAt(const Waypoint& waypoint) const;
    void LookAround(const Waypoint& waypoint);
    void EndStop();

    void SitDown();
    void EvaluatePlaying();
    void DrawPlayingVariant();
    void ReturnPlayCard();

    void EndStartle();
    void TakeOffEventModel();

    void EvaluateEmoteCooldown();

    bool m_IsPausing = false;
    /// False while startled: stops then take no time.
    bool m_CanPause = true;
    /// Seconds that this stop lasts.
    float m_PauseTime = 2;
    /// What is looked at during this stop: a shelf, a stand or neither.
    EShelfType m_CurrentShelfType = EShelfType::None;
    Handle<SaleCardSelector> m_CurrentSaleCardSelector;
    Handle<Waypoint> m_LastAreaOfInterest;
    int m_TargetDestinationRoomIndex = 0;
    /// Walks through the rooms before the destination's without stopping.
    bool m_WillIgnoreNonDestinationRoomIndex = false;
    /// Seconds since the last bubble.
    float m_CanShowEmoteTimer = 0;

    bool m_IsPlayTableCustomer = false;
    bool m_IsPlaying = false;
    Handle<Waypoint> m_ChairDestination;
    Handle<ShelfSelector> m_CurrentPlayTable;
    Handle<PlayCard> m_CurrentPlayCard;

    int m_SpecialEventCustomerIndex = EventCustomerKind::kOrdinary;
    Handle<SceneObject> m_SpecialEventModelInstance;
    Handle<SpecialEventCustomerUIBlocker> m_CurrentSpecialEventCustomerUIBlocker;
    // The startle sequence: whether it runs, its tick and the seconds within it, and the speed to go back to.
    bool m_SpecialEventTimerActivacted = false;
    int m_SpecialEventTimerIndex = 0;
    float m_SpecialEventTimer = 0;
    float m_SpecialEventFloat = 0;
};

} // namespace ff
