// The whole state of the player's game, and the rules that follow from it alone. The fields are static: they exist
// before the component and outlive scene reloads. Each feature reads and writes its own in place.
#pragma once

#include <optional>
#include <string>

#include "core/CSingleton.h"
#include "core/enums/AppEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "core/state/CardVariant.h"
#include "core/state/SavedRecords.h"
#include "platform/List.h"
#include "platform/Time.h"
#include "platform/text/Text.h"

namespace ff {

struct CEventPlayer_AddCoin;
struct CEventPlayer_AddDP;
struct CEventPlayer_AddFame;
struct CEventPlayer_AddGem;
struct CEventPlayer_AddStorePoint;
struct CEventPlayer_ChangeScene;
struct CEventPlayer_ReduceCoin;
struct CEventPlayer_SetCoin;
struct CEventPlayer_SetFame;
struct CEventPlayer_SetGem;

/// Needs a scene object of its own. Creating it builds the state of a new game.
class CPlayerData final : public CSingleton<CPlayerData> {
public:
    static constexpr int kMaxGems = 999'999;
    static constexpr int kMaxFame = 999'999'999;
    static constexpr int kMaxDestinyPoints = 999'999;
    static constexpr int kMaxStorePoints = 99'999'999;
    /// The name of a shop that the player has not named yet.
    static constexpr const char* kUnnamedShop = "PlayerName";

    // The lengths of the lists. Most leave room for more entries than the game has.
    static constexpr int kStockSlots = 100;
    static constexpr int kUpgradeSlots = 100;
    static constexpr int kShelfSlots = 50;
    static constexpr int kQuestSlots = 50;
    /// Lists by pack index, refilled item, kind of customer or ghost effect.
    static constexpr int kKindSlots = 20;
    static constexpr int kGhostCardSlots = 30;
    static constexpr int kPedestalSlots = 12;
    static constexpr int kPlayTableSlots = 12;
    static constexpr int kAlbumSlots = 6;
    static constexpr int kSaleCardSlots = 6;
    static constexpr int kBottomButtonSlots = 6;

    /// The state of a new game; or, for a reborn, of a new run that keeps what outlasts one.
    static void CreateDefaultData(bool isRebornReset = false);
    /// Wipes the progress, here and in the cloud, and reloads the scene.
    static void ResetData();
    static void FirstOpenTutorialResetData();

    static const std::string& PlayerName() { return m_PlayerName; }
    /// An empty name becomes "Name".
    static void SetPlayerName(std::string name);
    static int& PlayerRank() { return m_PlayerRank; }

    // ---- Albums. An index is that of a CardVariant.

    /// Also takes an artifact, and marks it as found.
    static void AddCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int addAmount,
                        bool isDimensionCard);
    /// The count may go below zero.
    static void ReduceCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int reduceAmount,
                           bool isDimensionCard);
    static void SetCard(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, int amount,
                        bool isDimensionCard);
    static int GetCardAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil, bool isDimensionCard);
    static int GetCardAmountByIndex(int index, bool isDimensionCard);
    static bool IsCardUnlocked(int index, bool isDimensionCard);
    static bool HasEnoughCardAmount(int index, int amount, bool isDimensionCard);
    /// How many different cards the album holds.
    static int GetCardCollectedAmount(bool isDimensionCard);
    static int GetUnlockedAncientArtifactAmount();
    static void AddChampionCard(EMonsterType monsterType);
    /// Such as "Gold Edition Rare Foil".
    static Text GetFullCardTypeName(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil);
    static int GetCardFameAmount(EMonsterType monsterType, ECardBorderType cardBorder, bool isFoil,
                                 bool isDimensionCard);

    static int GetGhostCardCount(EMonsterType monsterType, bool isBlackGhostCard);
    /// Adds one copy, or `amount` with `useSpecialCount`; saves the ghost cards to the cloud and announces them.
    static void AddGhostCard(EMonsterType monsterType, bool isBlackGhostCard, bool useSpecialCount = false,
                             int amount = 1);
    /// Indices from kBlackGhostOffset on are the black cards, if the game shows those.
    static int GetGhostCardAmountUsingIndex(int index);

    static void SetSaleCardPrice(int index, BigNumberValue value);
    static void SetSaleCardIndex(int index, int cardIndex, bool isDestinyCard);

    // ---- Derived values

    /// The factor on every sale.
    static float GetEarningMultiplier();
    /// The most seconds away that earn. The adjusted value times notifications: rare visitors get theirs later.
    static float GetOffflineTimeMax(bool useDynamicPushAdjustment);
    static bool HasStoreManager() { return true; }
    static int AutoFillShelfMaxAmountPerSecond();
    /// What the money boost adds to its base once the dear items are on sale.
    static BigNumberValue GetMoneyBoostMinimum();
    static int GetStorePointMultipliedAmount(int inputAmount);
    static int GetMaxCollectionPackStorageCount(int packIndex);

    static void AddEarningForGlobalPoint(BigNumberValue value);
    static void AddGlobalPointCache(int amount);

    /// These two return whether the switch is now on.
    static bool ToggleAutoManagerRestockItem(int stockIndex);
    static bool ToggleAutoManagerRefillItem(int itemIndex);
    static bool GetCanAutoManagerRestockItem(int stockIndex);
    static bool GetCanAutoManagerRefillItem(int itemIndex);

    // ---- Saving and identity

    static inline ELevelName m_CurrentLevelName = ELevelName::Start;
    /// The save counter, and how often it has wrapped.
    static inline int m_SaveIndex = 0;
    static inline int m_SaveCycle = 0;
    /// The cloud copy may replace this state at the next cloud load.
    static inline bool m_CanCloudLoad = true;
    /// When the game last saved.
    static inline UtcTime m_LastLocalExitTime;
    static inline std::string m_LastLoginPlayfabID;
    /// The version of the account's cloud copy that this shop was made from: the copy loaded, or the last one that the
    /// backend took from this device.
    static inline int m_CloudVersion = 0;
    /// The shop has changed since the last copy that the backend took from it, as when it was played offline.
    static inline bool m_HasPlayedSinceCloudCopy = false;
    /// Which device's copy, at which save of it, this shop was last loaded from. Empty for a shop of this device's own.
    static inline std::string m_CloudCopyBase;
    /// The shop's name.
    static inline std::string m_PlayerName;
    static inline int m_PlayerRank = 0;
    static inline int m_ServerGameVersion = 0;
    /// The last cross-promotion and the last news that were shown.
    static inline int m_SteamPromoIndex = 0;
    static inline int m_LastShownNewsIndex = -1;

    // ---- Currencies and standings. Balances change through the records of CurrencyEvents.h.

    static inline BigNumberValue m_CoinValue;
    /// The coins that this run started with.
    static inline int m_CoinAmount = 0;
    static inline int m_GemAmount = 0;
    static inline int m_FamePoint = 0;
    static inline int m_DestinyPoint = 0;
    static inline int m_StorePoint = 0;
    /// Running sums of all changes, prices included.
    static inline int m_TotalGemAdd = 0;
    static inline int m_TotalFameAdd = 0;
    /// Earned by cards that are in the albums already, and paid when their reveal is collected. A save counts it in,
    /// so that cards and their fame are saved together.
    static inline int m_FameToCollect = 0;
    /// As the server holds it.
    static inline int m_TotalCoinAmount = 0;
    static inline BigNumberValue m_HighestValueReached;
    /// The highest balance seen right after a spending.
    static inline BigNumberValue m_HighestSpendingReached;
    static inline BigNumberValue m_TotalEarningForGlobalPoint;
    /// Leaderboard points: submitted, and still to submit.
    static inline int m_GlobalPoint = 0;
    static inline int m_GlobalPointCached = 0;
    static inline int m_LeaderboardVersion = 0;
    static inline int m_LeaderboardLastMonthRanking = 0;
    static inline int m_LeaderboardLastMonthRankingDebug = 0;
    static inline int m_MegaBlastCount = 0;
    static inline int m_RebornCount = 0;
    /// Set while a reborn runs; quests ignore events meanwhile.
    static inline bool m_IsRebornChecking = false;

    // ---- Stock, shelves and the store manager

    /// By restock order: under way, seconds since it was placed, and the manager's switch (0 on, 1 off).
    static inline List<bool> m_IsStockProcessingList;
    static inline List<float> m_StockTimerList;
    static inline List<int> m_StockManagerToggleList;
    /// By EItemType: in the warehouse, sold towards the next collection pack, the manager's refill switch (0 on, 1 off)
    /// and the step of the shelf screen's buttons (0 to 4).
    static inline List<int> m_StockCountList;
    static inline List<int> m_StockSoldList;
    static inline List<int> m_ShellRefillManagerToggleList;
    static inline List<int> m_ShelfAddItemAmountLevel;
    /// By EShelfType.
    static inline List<ShelfInventoryData> m_ShelfInventoryData;
    static inline List<ShelfAutoBuyEditData> m_ShelfAutoBuyEditData;
    static inline List<bool> m_IsShelfUnlocked;
    /// Seconds.
    static inline double m_AutoBuyTimeLeft = 0;
    static inline bool m_AutoBuyEnabled = false;
    static inline bool m_AutoRefillEnabled = false;
    /// The highest open room, 0 to 3.
    static inline int m_UnlockedRoom = 0;
    static inline int m_CustomerCountOnClose = 0;

    // ---- Upgrades and quests

    /// Levels by EUpgradeType.
    static inline List<int> m_UpgradeList;
    /// Levels by EQuestType.
    static inline List<int> m_QuestLevelList;
    static inline List<QuestToDoData> m_QuestToDoDataList;

    // ---- Cards

    /// Counts by card index: the normal album, and the destiny ("dimension") album.
    static inline List<int> m_CardCollectedList;
    static inline List<int> m_CardCollectedDimensionList;
    /// In the order won: a monster type, or minus the number of a special event's card.
    static inline List<int> m_CardCollectedChampionList;
    /// Unopened packs by pack index.
    static inline List<int> m_CollectionCardPackCountList;
    /// An ECollectionSortingType for each album.
    static inline List<int> m_CollectionSortingMethodIndexList;
    static inline List<SaleCardData> m_SaleCardDataList;
    static inline int m_PackOpenCount = 0;
    static inline int m_PackFoilOpenCount = 0;
    static inline bool m_HasAncientArtifactTopL = false;
    static inline bool m_HasAncientArtifactTopR = false;
    static inline bool m_HasAncientArtifactBtmL = false;
    static inline bool m_HasAncientArtifactBtmR = false;
    static inline bool m_TutorialDestinyCardFinished = false;
    /// Copies owned, by ghost index.
    static inline List<int> m_GhostCardList;
    static inline List<int> m_GhostBlackCardList;
    /// The ghost index on each pedestal; 0 is empty.
    static inline List<int> m_GhostCardDisplayedList;
    /// By EGhostCardEffect. Not saved.
    static inline List<int> m_GhostCardActiveEffectLevelList;

    // ---- Play tables, by table index

    static inline List<int> m_PlayTableLevelList;
    /// Chairs promised to a customer, and chairs sat on: 0 none, 1 front, 2 back, 3 both.
    static inline List<int> m_PlayTableOccupiedIndexList;
    static inline List<int> m_PlayTableChairReachedIndexList;
    /// Seconds into each table's game.
    static inline List<float> m_PlayTableTimePassedList;

    // ---- Timed boosts of the chance of a kind of customer, by ECustomerType. Not saved.

    /// Seconds run, and seconds in all.
    static inline List<float> m_CustomerPercentageAddTimer;
    static inline List<float> m_CustomerPercentageAddTime;
    static inline List<int> m_CustomerPercentageAdd;
    static inline List<bool> m_CustomerPercentageAddEnabled;

    // ---- Special visitors and events

    static inline bool m_NPCLoanHasVisitedShop = false;
    static inline bool m_NPCLoanPackIntroDone = false;
    static inline bool m_NPCIsItemLoaned = false;
    static inline EItemType m_NPCLoanOweItemIndex = EItemType::None;
    static inline int m_NPCLoanOweItemAmount = 0;
    static inline int m_NPCLoanSuccessAmount = 0;
    static inline bool m_NPCTradeCardHasVisitedShop = false;
    /// Seconds towards the trader's next visit.
    static inline float m_TradeCardNPCTimer = 0;
    static inline int m_TradeNPCVisitStoreCount = 0;
    static inline int m_CurrentSpecialEventIndex = 0;
    static inline int m_LastSpecialEventIndex = 0;
    static inline int m_EventPoint1 = 0;
    static inline int m_EventPoint2 = 0;

    // ---- Logins, play time and boosts

    /// The server's time at the login, once it is known.
    static inline std::optional<UtcTime> m_LoginServerTime;
    /// The player's group in the analytics, 0 to 3.
    static inline int m_UserSegmentIndex = 0;
    static inline int m_DailyLoginCount = 0;
    static inline int m_LastDailyLoginCount = 0;
    static inline int m_AverageDailyLoginCount = 0;
    static inline int m_CloudSaveCountdown = 0;
    static inline int m_TotalGameRoundTimeSecond = 0;
    /// Grows by one with each boost taken, and fades with time.
    static inline float m_DailyBoostPowerupActivated = 0;
    static inline int m_TotalWatchAdCount = 0;

    // ---- Tutorial, settings and account

    /// The tutorial's parts done, and the step within the running part.
    static inline int m_TutorialIndex = 0;
    static inline int m_TutorialSubgroupIndex = 0;
    static inline bool m_HasFinishedTutorial = false;
    static inline bool m_HasRatedGame = false;
    static inline float m_MusicVolumeDecrease = 0;
    static inline float m_SoundVolumeDecrease = 0;
    static inline bool m_EnableTopUIOffset = false;
    static inline bool m_EnablePushNotification = true;
    static inline bool m_HasPromptPushNotificationEnable = false;
    static inline List<bool> m_ShowBottomButtonNotification;
    static inline bool m_ClaimedNewsletterGemReward = false;
    static inline bool m_SubscribedEmail = false;
    static inline bool m_IsDeletingAccount = false;

    // ---- Grants

    /// The calls that charge gems or hand out goods, from before they are sent until the backend has heard that their
    /// goods are saved. See backend/calls/Grants.h.
    static inline List<SavedGrant> m_Grants;

private:
    void OnCreated() override;
    void OnActivated() override;

    void CPlayer_OnSetCoin(const CEventPlayer_SetCoin& event);
    void CPlayer_OnAddCoin(const CEventPlayer_AddCoin& event);
    void CPlayer_OnReduceCoin(const CEventPlayer_ReduceCoin& event);
    void CPlayer_OnSetGem(const CEventPlayer_SetGem& event);
    void CPlayer_OnAddGem(const CEventPlayer_AddGem& event);
    void CPlayer_OnSetFame(const CEventPlayer_SetFame& event);
    void CPlayer_OnAddFame(const CEventPlayer_AddFame& event);
    void CPlayer_OnAddDP(const CEventPlayer_AddDP& event);
    void CPlayer_OnAddStorePoint(const CEventPlayer_AddStorePoint& event);
    void CPlayer_OnChangeScene(const CEventPlayer_ChangeScene& event);
};

} // namespace ff
