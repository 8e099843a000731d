// The state of a new game, and of a new run after a reborn.
#include "core/state/CPlayerData.h"

#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/state/GameInstance.h"

namespace ff {
namespace {

using Player = CPlayerData;

constexpr int kNewGameCoins = 15'000;
constexpr int kRebornCoins = 30'000;

// Replaces the whole content: a list of 5 entries and a `count` of 3 give 3 blank entries. `count`
// must not be negative, as the cast would turn it into a huge size.
template <class T>
void Refill(List<T>& list, int count) {
    list.assign(static_cast<std::size_t>(count), T{});
}

// Runs for a new game but not for a reborn. Moving a field between this and the other helpers
// therefore changes what the player keeps. The music and sound volumes are in none of them, so
// they outlast a new game too.
void ResetWhatOutlastsReborn() {
    Player::m_PlayerName = Player::kUnnamedShop;
    Player::m_HasFinishedTutorial = false;
    Player::m_TutorialIndex = 0;
    Player::m_GemAmount = 0;
    Player::m_TotalGemAdd = 0;
    Player::m_DestinyPoint = 0;
    Player::m_StorePoint = 0;
    Player::m_NPCLoanSuccessAmount = 0;
    Player::m_CanCloudLoad = true;
    Player::m_EnableTopUIOffset = false;
    // A new game has nothing to do with what the last one had on its way.
    Player::m_Grants.clear();
    // Nor with the runs, the champions and the points still to send of the last one. The points sent are the
    // backend's, and a login brings them.
    Player::m_RebornCount = 0;
    // Left without entries, unlike the dimension list below, so its length has to be checked
    // before it is indexed.
    Player::m_CardCollectedChampionList.clear();
    Player::m_GlobalPointCached = 0;
    // The account's copy keeps its versions: a new game goes on from the one it read.
    Player::m_HasPlayedSinceCloudCopy = false;

    // The card limit must have its value by now, since it sets the length of the list.
    Refill(Player::m_CardCollectedDimensionList, GameInstance::m_CardIndexLimit);
    Refill(Player::m_CollectionSortingMethodIndexList, Player::kAlbumSlots);
    Refill(Player::m_SaleCardDataList, Player::kSaleCardSlots);
    Refill(Player::m_ShelfAutoBuyEditData, Player::kShelfSlots);
    Refill(Player::m_PlayTableLevelList, Player::kPlayTableSlots);
    Refill(Player::m_GhostCardDisplayedList, Player::kPedestalSlots);
    Refill(Player::m_GhostCardList, Player::kGhostCardSlots);
    Refill(Player::m_GhostBlackCardList, Player::kGhostCardSlots);
}

// Both forms of the balance come from the same amount and have to agree. `m_CoinValue` is set
// before the event is made, because the event carries it. The two highest values start at the
// opening balance, not at 0.
void ResetBalances(int coins) {
    Player::m_CoinAmount = coins;
    Player::m_CoinValue = GameInstance::FloatToBigNumberValue(static_cast<float>(coins));
    CEventManager::QueueEvent(CEventPlayer_SetCoin(Player::m_CoinValue));
    Player::m_HighestValueReached = Player::m_CoinValue;
    Player::m_HighestSpendingReached = Player::m_CoinValue;
    Player::m_TotalEarningForGlobalPoint.SetToZero();
    Player::m_FamePoint = 0;
    Player::m_TotalFameAdd = 0;
    Player::m_PlayerRank = 0;
}

void ResetShop() {
    Player::m_UnlockedRoom = 0;
    Refill(Player::m_IsStockProcessingList, Player::kStockSlots);
    Refill(Player::m_StockCountList, Player::kStockSlots);
    Refill(Player::m_StockTimerList, Player::kStockSlots);
    Refill(Player::m_StockSoldList, Player::kStockSlots);
    Refill(Player::m_StockManagerToggleList, Player::kStockSlots);
    Refill(Player::m_ShellRefillManagerToggleList, Player::kKindSlots);
    Refill(Player::m_ShelfInventoryData, Player::kShelfSlots);
    Refill(Player::m_IsShelfUnlocked, Player::kShelfSlots);
    // Appended, so the step sizes that the player chose stay in force.
    Player::m_ShelfAddItemAmountLevel.insert(Player::m_ShelfAddItemAmountLevel.end(), Player::kShelfSlots, 1);

    // What was going on at the tables ends with the run. `m_PlayTableLevelList` isn't touched
    // here, so the tables keep their levels through a reborn.
    Refill(Player::m_PlayTableOccupiedIndexList, Player::kPlayTableSlots);
    Refill(Player::m_PlayTableChairReachedIndexList, Player::kPlayTableSlots);
    Refill(Player::m_PlayTableTimePassedList, Player::kPlayTableSlots);

    Refill(Player::m_UpgradeList, Player::kUpgradeSlots);
    Refill(Player::m_QuestLevelList, Player::kQuestSlots);
    Player::m_QuestToDoDataList.clear();
}

void ResetCards() {
    // A reborn clears this list, while the dimension and champion lists are cleared for a new game
    // alone.
    Refill(Player::m_CardCollectedList, GameInstance::m_CardIndexLimit);
    Refill(Player::m_CollectionCardPackCountList, Player::kKindSlots);
    Refill(Player::m_GhostCardActiveEffectLevelList, Player::kKindSlots);
    Player::m_PackOpenCount = 0;
    Player::m_PackFoilOpenCount = 0;
    Player::m_HasAncientArtifactTopL = false;
    Player::m_HasAncientArtifactTopR = false;
    Player::m_HasAncientArtifactBtmL = false;
    Player::m_HasAncientArtifactBtmR = false;
}

void ResetCustomers() {
    Refill(Player::m_CustomerPercentageAddTimer, Player::kKindSlots);
    Refill(Player::m_CustomerPercentageAddTime, Player::kKindSlots);
    Refill(Player::m_CustomerPercentageAdd, Player::kKindSlots);
    Refill(Player::m_CustomerPercentageAddEnabled, Player::kKindSlots);
    Player::m_CustomerCountOnClose = 0;
    Player::m_MegaBlastCount = 0;

    Player::m_NPCLoanHasVisitedShop = false;
    Player::m_NPCLoanPackIntroDone = false;
    // The flag, the item and the amount belong to one loan and are cleared together, so that no
    // debt is left over without its item. `m_NPCLoanSuccessAmount` is kept through a reborn.
    Player::m_NPCIsItemLoaned = false;
    Player::m_NPCLoanOweItemIndex = EItemType::None;
    Player::m_NPCLoanOweItemAmount = 0;
    Player::m_NPCTradeCardHasVisitedShop = false;
    Player::m_TradeCardNPCTimer = 0;
    Player::m_TradeNPCVisitStoreCount = 0;
}

} // namespace

void CPlayerData::OnCreated() {
    // The state is static, so a second instance that went past this point would wipe the game in
    // progress.
    if (!KeepFirstInstance())
        return;
    // The default state announces its balance, and the bus drops what nobody listens for.
    CEventManager::AddListener(this, &CPlayerData::CPlayer_OnSetCoin);
    CreateDefaultData(false);
}

// A reborn starts with 30,000 coins and keeps what the first helper covers; a new game starts with
// 15,000 and loses that as well. The steps after the balances are the same for both.
// `m_RebornCount` isn't raised here, so that is left to the caller.
void CPlayerData::CreateDefaultData(bool isRebornReset) {
    if (!isRebornReset)
        ResetWhatOutlastsReborn();
    ResetBalances(isRebornReset ? kRebornCoins : kNewGameCoins);
    ResetShop();
    ResetCards();
    ResetCustomers();
    FirstOpenTutorialResetData();
    m_LastLocalExitTime = WallClock::Now();
    m_TotalGameRoundTimeSecond = 0;
    m_DailyBoostPowerupActivated = 0;
}

// The defaults are in place before the reset is announced, so listeners read the new state. The
// change to the start scene is queued after that.
void CPlayerData::ResetData() {
    CreateDefaultData(false);
    CEventManager::Instance()->OnNotify(CEventPlayer_GameDataReset());
    CEventManager::QueueEvent(CEventPlayer_ChangeScene(ELevelName::Start));
}

void CPlayerData::FirstOpenTutorialResetData() {
    Refill(m_ShowBottomButtonNotification, kBottomButtonSlots);
}

// An empty name becomes "Name", but a name of one space is kept as it is. The string is taken by
// value and moved, which spares a second copy.
void CPlayerData::SetPlayerName(std::string name) {
    m_PlayerName = name.empty() ? "Name" : std::move(name);
}

} // namespace ff
