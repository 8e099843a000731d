/*
 * Ties the names in a save to the static fields of the player state through one constant table of
 * typed pointers. Callers walk the table or look up a name in it, and the position they get also
 * indexes a record from `MakeEmptySaveRecord()`. That record is built by walking the same table,
 * so entry and value agree in order and type. Nothing here copies the state: the table holds
 * addresses, and moving values through them is the caller's work.
 */
#include "core/save/SavedMembers.h"

#include "core/state/CPlayerData.h"

namespace ff {
namespace {

using State = CPlayerData;

// With 19 ghost cards in the file the default list stays; with 20 the loaded one replaces it.
constexpr int kFewestGhostCards = 20;
constexpr int kFewestPedestals = 9;

/// The file has a place for a level, which the game doesn't have.
int g_UnusedLevel = 0;

// The third positional value is `fewestEntries`. Left out, it is 1, so an empty list in the file
// doesn't replace the default. `m_Grants` sets it to 0, because no grants is a valid state that
// has to load as such. The name is the key in the file and can differ from the field, as `m_Coin`
// does from `m_CoinAmount`, so renaming a field must leave the string alone. `loadedWith` can name
// a member further down, as it does for `m_StockSoldList`, so a loader can't count on having
// passed that one already.
constexpr SavedMember kMembers[] = {
    {"m_SaveIndex", &State::m_SaveIndex},
    {"m_SaveCycle", &State::m_SaveCycle},
    {"m_CanCloudLoad", &State::m_CanCloudLoad},
    {"m_LastLocalExitTime", &State::m_LastLocalExitTime},
    {"m_AutoBuyTimeLeft", &State::m_AutoBuyTimeLeft},
    {"m_AutoBuyEnabled", &State::m_AutoBuyEnabled},
    {"m_AutoRefillEnabled", &State::m_AutoRefillEnabled},
    {"m_IsStockProcessingList", &State::m_IsStockProcessingList},
    {.name = "m_StockCountList", .field = &State::m_StockCountList, .loadedWith = "m_IsStockProcessingList"},
    {.name = "m_StockTimerList", .field = &State::m_StockTimerList, .loadedWith = "m_IsStockProcessingList"},
    {.name = "m_StockSoldList", .field = &State::m_StockSoldList, .loadedWith = "m_CollectionCardPackCountList"},
    {"m_StockManagerToggleList", &State::m_StockManagerToggleList},
    {"m_ShellRefillManagerToggleList", &State::m_ShellRefillManagerToggleList},
    {"m_ShelfInventoryData", &State::m_ShelfInventoryData},
    {"m_ShelfAutoBuyEditData", &State::m_ShelfAutoBuyEditData},
    {"m_QuestToDoDataList", &State::m_QuestToDoDataList},
    {.name = "m_ShelfAddItemAmountLevel",
     .field = &State::m_ShelfAddItemAmountLevel,
     .loadedWith = "m_ShelfInventoryData"},
    {"m_IsShelfUnlocked", &State::m_IsShelfUnlocked},
    {"m_CollectionCardPackCountList", &State::m_CollectionCardPackCountList},
    {"m_UpgradeList", &State::m_UpgradeList},
    {"m_CardCollectedList", &State::m_CardCollectedList},
    {"m_CardCollectedDimensionList", &State::m_CardCollectedDimensionList},
    {"m_CardCollectedChampionList", &State::m_CardCollectedChampionList},
    {"m_QuestLevelList", &State::m_QuestLevelList},
    {"m_SaleCardDataList", &State::m_SaleCardDataList},
    {"m_CollectionSortingMethodIndexList", &State::m_CollectionSortingMethodIndexList},
    {"m_PlayTableLevelList", &State::m_PlayTableLevelList, kPlayTableCount},
    {"m_PlayTableOccupiedIndexList", &State::m_PlayTableOccupiedIndexList, kPlayTableCount},
    {"m_PlayTableChairReachedIndexList", &State::m_PlayTableChairReachedIndexList, kPlayTableCount},
    {"m_PlayTableTimePassedList", &State::m_PlayTableTimePassedList, kPlayTableCount},
    {"m_GhostCardList", &State::m_GhostCardList, kFewestGhostCards},
    {"m_GhostBlackCardList", &State::m_GhostBlackCardList, kFewestGhostCards},
    {"m_GhostCardDisplayedList", &State::m_GhostCardDisplayedList, kFewestPedestals},
    {"m_PlayerName", &State::m_PlayerName},
    {"m_SteamPromoIndex", &State::m_SteamPromoIndex},
    {.name = "m_PlayerRank", .field = &State::m_PlayerRank, .isLoaded = false},
    {.name = "m_Level", .field = &g_UnusedLevel, .isLoaded = false},
    {"m_Coin", &State::m_CoinAmount},
    {"m_Gem", &State::m_GemAmount},
    {"m_FamePoint", &State::m_FamePoint},
    {"m_CoinValue", &State::m_CoinValue},
    {"m_HighestValueReached", &State::m_HighestValueReached},
    {"m_HighestSpendingReached", &State::m_HighestSpendingReached},
    {"m_TotalEarningForGlobalPoint", &State::m_TotalEarningForGlobalPoint},
    {"m_TotalGemAdd", &State::m_TotalGemAdd},
    {"m_TotalFameAdd", &State::m_TotalFameAdd},
    {"m_UnlockedRoom", &State::m_UnlockedRoom},
    {"m_CustomerCountOnClose", &State::m_CustomerCountOnClose},
    {"m_GlobalPoint", &State::m_GlobalPoint},
    {"m_GlobalPointCached", &State::m_GlobalPointCached},
    {"m_RebornCount", &State::m_RebornCount},
    {"m_DestinyPoint", &State::m_DestinyPoint},
    {"m_StorePoint", &State::m_StorePoint},
    {"m_CurrentSpecialEventIndex", &State::m_CurrentSpecialEventIndex},
    {"m_LastSpecialEventIndex", &State::m_LastSpecialEventIndex},
    {"m_EventPoint1", &State::m_EventPoint1},
    {"m_EventPoint2", &State::m_EventPoint2},
    {"m_CloudSaveCountdown", &State::m_CloudSaveCountdown},
    {"m_DailyBoostPowerupActivated", &State::m_DailyBoostPowerupActivated},
    {"m_DailyLoginCount", &State::m_DailyLoginCount},
    {"m_LastDailyLoginCount", &State::m_LastDailyLoginCount},
    {"m_AverageDailyLoginCount", &State::m_AverageDailyLoginCount},
    {"m_TutorialIndex", &State::m_TutorialIndex},
    {"m_TutorialSubgroupIndex", &State::m_TutorialSubgroupIndex},
    {"m_HasFinishedTutorial", &State::m_HasFinishedTutorial},
    {"m_HasRatedGame", &State::m_HasRatedGame},
    {"m_MusicVolumeDecrease", &State::m_MusicVolumeDecrease},
    {"m_SoundVolumeDecrease", &State::m_SoundVolumeDecrease},
    {"m_EnableTopUIOffset", &State::m_EnableTopUIOffset},
    {"m_TotalWatchAdCount", &State::m_TotalWatchAdCount},
    {"m_LastShownNewsIndex", &State::m_LastShownNewsIndex},
    {"m_EnablePushNotification", &State::m_EnablePushNotification},
    {"m_HasPromptPushNotificationEnable", &State::m_HasPromptPushNotificationEnable},
    {"m_ShowBottomButtonNotification", &State::m_ShowBottomButtonNotification},
    {"m_ClaimedNewsletterGemReward", &State::m_ClaimedNewsletterGemReward},
    {"m_SubscribedEmail", &State::m_SubscribedEmail},
    {"m_LastLoginPlayfabID", &State::m_LastLoginPlayfabID},
    {"m_NPCLoanHasVisitedShop", &State::m_NPCLoanHasVisitedShop},
    {"m_NPCLoanPackIntroDone", &State::m_NPCLoanPackIntroDone},
    {"m_NPCIsItemLoaned", &State::m_NPCIsItemLoaned},
    {"m_NPCLoanOweItemIndex", &State::m_NPCLoanOweItemIndex},
    {"m_NPCLoanOweItemAmount", &State::m_NPCLoanOweItemAmount},
    {"m_NPCLoanSuccessAmount", &State::m_NPCLoanSuccessAmount},
    {"m_NPCTradeCardHasVisitedShop", &State::m_NPCTradeCardHasVisitedShop},
    {"m_TradeCardNPCTimer", &State::m_TradeCardNPCTimer},
    {"m_TotalGameRoundTimeSecond", &State::m_TotalGameRoundTimeSecond},
    {"m_TradeNPCVisitStoreCount", &State::m_TradeNPCVisitStoreCount},
    {"m_TutorialDestinyCardFinished", &State::m_TutorialDestinyCardFinished},
    {"m_PackOpenCount", &State::m_PackOpenCount},
    {"m_PackFoilOpenCount", &State::m_PackFoilOpenCount},
    {"m_HasAncientArtifactTopL", &State::m_HasAncientArtifactTopL},
    {"m_HasAncientArtifactTopR", &State::m_HasAncientArtifactTopR},
    {"m_HasAncientArtifactBtmL", &State::m_HasAncientArtifactBtmL},
    {"m_HasAncientArtifactBtmR", &State::m_HasAncientArtifactBtmR},
    {"m_IsRebornChecking", &State::m_IsRebornChecking},
    {"m_IsDeletingAccount", &State::m_IsDeletingAccount},
    {.name = "m_Grants", .field = &State::m_Grants, .fewestEntries = 0, .isNewer = true},
    {.name = "m_CloudVersion", .field = &State::m_CloudVersion, .isNewer = true},
    {.name = "m_HasPlayedSinceCloudCopy", .field = &State::m_HasPlayedSinceCloudCopy, .isNewer = true},
    {.name = "m_CloudCopyBase", .field = &State::m_CloudCopyBase, .fewestEntries = 0, .isNewer = true},
};

} // namespace

// The table lives as long as the program, so the span can be kept. Its entries are constant, but
// what `field` points to isn't: writing through it changes the running game. A member added to the
// table needs `isNewer`, since files written before it lack it, and its type has to be one of
// `SavedTypes`, or the entry doesn't compile.
std::span<const SavedMember> SavedMembers() {
    return kMembers;
}

// Compares whole names, with case, from the front. Names have to be unique, since a second entry
// of the same name would be out of reach.
int FindSavedMember(std::string_view name) {
    const auto found = std::ranges::find(kMembers, name, &SavedMember::name);
    // The search gives a plain pointer into the array, so the difference is the index: 0 for
    // `m_SaveIndex`, 2 for `m_CanCloudLoad`. An unknown name gives the end pointer, which must not
    // be used as a position.
    return found == std::end(kMembers) ? -1 : static_cast<int>(found - kMembers);
}

// These are blank values, not those of a new game: `m_CanCloudLoad` is false here, while a new
// game sets it to true.
SaveRecord MakeEmptySaveRecord() {
    SaveRecord record;
    record.reserve(std::size(kMembers));
    // The type of the pointer in `field` picks the type of the value, and the pointer isn't
    // followed. For `m_Level`, an `int*`, `T` is `int` and an `int` of 0 is appended. The type has
    // to be named, as a default-made variant would hold an `int` for a list or a string too.
    for (const SavedMember& member : kMembers)
        std::visit([&]<class T>(T*) { record.emplace_back(std::in_place_type<T>); }, member.field);
    return record;
}

} // namespace ff
