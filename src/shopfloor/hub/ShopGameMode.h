// The hub of the shop scene. It credits sales, starts play once the backend data is in, replays the time away, and
// is the one door through which screens and furniture send the player somewhere else.
#pragma once

#include "core/CSingleton.h"
#include "core/enums/ProgressEnums.h"
#include "core/enums/ServiceEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

class Animation;
class CustomerWaypoint;
class GameCameraMovement;
class GhostCardDisplayScreen;
class OfflineReportScreen;
class OpenPackScreen;
class QuestScreen;
class RestockScreen;
class SaleCardDisplayScreen;
class ShelfScreen;
class ShelfSelector;
class ShopScreen;
class UpgradeScreen;
struct CEventPlayer_GameDataFinishLoaded;
struct CFabEvent_FinishPlayfabDataLoading;
struct OfflineReplay;
struct StockItem;

class ShopGameMode final : public CSingleton<ShopGameMode> {
public:
    // ---- Sales

    /// Credits a sale on the floor, takes the goods off the shelf and returns the coins earned.
    static BigNumberValue ItemSold(EShelfType shelfType, EItemType itemType, int amount);
    /// The same credit, without leaderboard points and without touching a shelf.
    static BigNumberValue ItemSoldOffline(EItemType itemType, int amount);
    /// Counts items as sold, and turns every thousand of a kind into a collection pack.
    void EvaluateAddCardPack(EItemType itemType, int amount);
    /// How many more of an item the "buy more" upgrade lets a customer take.
    static int GetUpgradeCustomerBuyLimitExtraAmount(EItemType itemPicked);

    // ---- Time away

    /// Replays `GameInstance::m_OfflineTimeToEvaluate` and opens the away report.
    void EvaluateOfflineEarning();
    /// Lets so many imagined customers empty the shelves, and lists what they took. Nothing is paid yet.
    /// `ranOut`, if given, tells whether some of the customers found nothing left on the shelves.
    List<StockItem> EvaluateOfflineCustomerPurchasedItem(int customerCount, bool* ranOut = nullptr);

    // ---- Navigation. `caller` is the object that the camera frames.

    void SelectGameShelf(EShelfType shelfType, SceneObject* caller, ShelfSelector* shelf);
    void SelectSaleCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton);
    void SelectGhostCardDisplay(int index, SceneObject* caller, bool isPressingCycleButton);
    void SetCameraToViewTarget(SceneObject* caller, float targetFOV);
    void DeSelectGameShelf();
    /// The room that a shelf stands in, or -1.
    static int GetShelfIndex(EShelfType shelf);
    static List<Handle<ShelfSelector>> GetPlayTableList();
    void OpenUpgradeScreen(int upgradeIndex, EUpgradeType upgradeType);
    void GoEmptyShelfAndHighlightItem(EItemType item);
    void SelectLockedShelfAndHighlightUnlock();
    void SelectShelfAndHighlightUpgrade();
    void OpenCollectionScreenAndHighlightCardPack(int cardPackIndex);
    void OpenShopScreenAndHighlightItem(EShopItem shopItem, bool instantSnapToPos);
    void HighlightShopItem(EShopItem shopItem);
    static void ShowTapVFX(Vec3 point);

    // ---- Rewards

    /// Richer customers for half a minute, and a short rush.
    void BoostCustomerChance();
    /// Moves every running restock order on by so many seconds.
    void FinishWatchAdReduceRestockTime(float time);
    void DebugMaxCurrency();
    void ActivateAutoBuy(double duration);

    /// A tap on nothing, and a pause of under a minute, have no effect on the shop.
    void EvaluateGlobalTap() {}
    void EvaluatePauseCatchUp() {}

    Handle<GameCameraMovement> m_Camera;
    Handle<CustomerWaypoint> m_CustomerManager;
    Handle<RestockScreen> m_RestockManager;
    Handle<OfflineReportScreen> m_OfflineReportScreen;
    Handle<OpenPackScreen> m_OpenPackScreen;
    Handle<QuestScreen> m_QuestScreen;
    Handle<ShelfScreen> m_ShelfScreen;
    Handle<SaleCardDisplayScreen> m_SaleCardDisplayScreen;
    Handle<GhostCardDisplayScreen> m_GhostCardDisplayScreen;
    Handle<UpgradeScreen> m_UpgradeScreen;
    Handle<ShopScreen> m_ShopScreen;
    /// Its children are the pooled tap effects, which hide themselves when they have played.
    Handle<SceneObject> m_TapVFXGrp;
    /// Played wherever the finger goes down.
    Handle<Animation> m_GlobalTapVFX;
    /// Seconds of each absence that don't count.
    float m_StartWarmUpTime = 1;
    /// Finished restock orders go straight into the warehouse instead of waiting to be collected.
    bool m_EnableAutoCollectRestock = false;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;
    void OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& event);
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading& event);
    void StartPlay();
    void GrantTutorialGift();
    void EvaluateBackKey();

    void CountSold(EItemType itemType, int amount);
    void RefreshCardPackAmounts();

    /// The sale stands' screen or the pedestals'.
    template <class Stands>
    void SelectCardDisplay(Stands& stands, int index, SceneObject* caller, bool isCycling);
    void Frame(SceneObject* caller, float fieldOfView, bool isPressingCycleButton, bool waitsForScreen);

    void GrantOfflineStorePoints(OfflineReplay& replay);
    void CollectOfflineDeliveries(OfflineReplay& replay);
    void PlaceOfflineOrders(OfflineReplay& replay);
    void ServeOfflineCustomers(OfflineReplay& replay, double seconds);
    void ReportOfflineReplay(const OfflineReplay& replay);

    ObjectList m_TapVFXList;
    bool m_FinishLoading = false;
};

} // namespace ff
