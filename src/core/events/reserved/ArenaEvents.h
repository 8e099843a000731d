// Records reserved for the answers about arenas, crates and monster trades. Nothing raises or handles them.
#pragma once

#include "core/events/CEvent.h"

#include <string>
#include <utility>

namespace ff {

// Only NONE has a number written out; the others count up from it, so PLACEHOLDER is 0 and
// FRENZYFRIDAYCRATES is 1. A value put in between would shift those after it, which matters
// wherever the numbers are stored or sent.
enum class EGameEvent { NONE = -1, PLACEHOLDER, FRENZYFRIDAYCRATES };

// The constructor is explicit, so a bare EGameEvent doesn't turn into an event by accident. NONE
// is accepted like any other value.
struct CFabEvent_GameEventUpdate : CEvent {
    explicit CFabEvent_GameEventUpdate(EGameEvent gameEvent) : m_GameEvent(gameEvent) {}
    EGameEvent m_GameEvent;
};

// ---- Arenas

struct CFabEvent_OnMonthlyArenaSeasonEnded : CEvent {
    // Four ints in a row, so a wrong order compiles unnoticed: ranking, old rating, new rating,
    // amount added. They are stored as given; nothing here checks that the old rating and the
    // amount add up to the new one.
    CFabEvent_OnMonthlyArenaSeasonEnded(int lastArenaRanking, int lastMMR, int newMMR, int addMonthlyMMRAmount)
        : m_LastArenaRanking(lastArenaRanking), m_LastMMR(lastMMR), m_NewMMR(newMMR),
          m_AddMonthlyMMRAmount(addMonthlyMMRAmount) {}
    int m_LastArenaRanking;
    int m_LastMMR;
    int m_NewMMR;
    int m_AddMonthlyMMRAmount;
};

// After the flag come five ints that only their order tells apart. For example, (true, 25, 100, 1,
// 0, 2) stores 25 in `m_MMRPointAdd`, 100 in `m_AddCointAmount`, 1 in `m_WinLoseIndex`, 0 in
// `m_AddCrateIndex` and 2 in `m_AddCrateLevel`.
struct CFabEvent_AddArenaMMRCallback : CEvent {
    CFabEvent_AddArenaMMRCallback(bool isSuccess, int mmrPointAdd, int addCointAmount, int winLoseIndex,
                                  int addCrateIndex, int addCrateLevel)
        : m_IsSuccess(isSuccess), m_MMRPointAdd(mmrPointAdd), m_AddCointAmount(addCointAmount),
          m_WinLoseIndex(winLoseIndex), m_AddCrateIndex(addCrateIndex), m_AddCrateLevel(addCrateLevel) {}
    bool m_IsSuccess;
    int m_MMRPointAdd;
    int m_AddCointAmount;
    int m_WinLoseIndex;
    int m_AddCrateIndex;
    int m_AddCrateLevel;
};

// Holds the new rank alone. A listener that wants to show the change must have kept the old one
// itself.
struct CFabEvent_AddArenaRankCallback : CEvent {
    CFabEvent_AddArenaRankCallback(bool isSuccess, int newArenaRank)
        : m_IsSuccess(isSuccess), m_NewArenaRank(newArenaRank) {}
    bool m_IsSuccess;
    int m_NewArenaRank;
};

// The constructor doesn't clear the ranking on failure, so read `m_IsSuccess` before using it.
struct CFabEvent_ValidateAddMonthlyArenaMMRCallback : CEvent {
    CFabEvent_ValidateAddMonthlyArenaMMRCallback(bool isSuccess, int leaderboardRanking)
        : m_IsSuccess(isSuccess), m_LeaderboardRanking(leaderboardRanking) {}
    bool m_IsSuccess;
    int m_LeaderboardRanking;
};

// ---- Crates

struct CFabEvent_ValidateOpenCrateCallback : CEvent {
    // The two flags are separate and both bool, so swapping them compiles: first whether the call
    // succeeded, then whether the purchase did. The constructor accepts any mix of the two.
    CFabEvent_ValidateOpenCrateCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

// One answer brings three amounts, in the order gold, gems, evo stones. A crate without one of
// them can be told with 0 in its place, as no field marks an amount as absent.
struct CFabEvent_GetCrateCurrencyContentCallback : CEvent {
    CFabEvent_GetCrateCurrencyContentCallback(bool isSuccess, int goldAddAmount, int gemAddAmount,
                                              int evoStoneAddAmount)
        : m_IsSuccess(isSuccess), m_GoldAddAmount(goldAddAmount), m_GemAddAmount(gemAddAmount),
          m_EvoStoneAddAmount(evoStoneAddAmount) {}
    bool m_IsSuccess;
    int m_GoldAddAmount;
    int m_GemAddAmount;
    int m_EvoStoneAddAmount;
};

// Has the same fields as `CFabEvent_FinishUnlockCallback`, so the type alone tells the start of an
// unlock from its end. `m_CrateIndex` says which crate is meant when several are in play.
struct CFabEvent_StartUnlockCallback : CEvent {
    CFabEvent_StartUnlockCallback(bool isSuccess, int crateIndex) : m_IsSuccess(isSuccess), m_CrateIndex(crateIndex) {}
    bool m_IsSuccess;
    int m_CrateIndex;
};

struct CFabEvent_FinishUnlockCallback : CEvent {
    CFabEvent_FinishUnlockCallback(bool isSuccess, int crateIndex) : m_IsSuccess(isSuccess), m_CrateIndex(crateIndex) {}
    bool m_IsSuccess;
    int m_CrateIndex;
};

// ---- Monsters

struct CFabEvent_ValidateEvoStoneUseCallback : CEvent {
    // Takes the same arguments as `CFabEvent_ValidateOpenCrateCallback`, yet the types are
    // unrelated beyond CEvent: a handler for one doesn't fit the other.
    CFabEvent_ValidateEvoStoneUseCallback(bool isSuccess, bool purchaseSuccess, int cost)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
};

// The experience comes last, after the cost. Both are ints, so (true, true, 50, 10) means a cost
// of 50 and 10 experience.
struct CFabEvent_ValidateMonsterUpgradeCallback : CEvent {
    CFabEvent_ValidateMonsterUpgradeCallback(bool isSuccess, bool purchaseSuccess, int cost, int tamerExpGet)
        : m_IsSuccess(isSuccess), m_PurchaseSuccess(purchaseSuccess), m_Cost(cost), m_TamerExpGet(tamerExpGet) {}
    bool m_IsSuccess;
    bool m_PurchaseSuccess;
    int m_Cost;
    int m_TamerExpGet;
};

// The message comes before the success flag here, unlike in the other callbacks of this group,
// where the flag is first.
struct CFabEvent_InitiateMonsterTradeCallback : CEvent {
    CFabEvent_InitiateMonsterTradeCallback(std::string tradingMessage, bool isSuccess, int callbackIndex, int tradeID,
                                           std::string tradeMonstersData)
        : m_TradingMessage(std::move(tradingMessage)), m_IsSuccess(isSuccess), m_CallbackIndex(callbackIndex),
          m_TradeID(tradeID), m_TradeMonstersData(std::move(tradeMonstersData)) {}
    std::string m_TradingMessage;
    bool m_IsSuccess;
    int m_CallbackIndex;
    int m_TradeID;
    // Kept as plain text; the event neither parses nor checks it, so that falls to the listener.
    std::string m_TradeMonstersData;
};

// Three indices follow `callbackIndex`: the selected card, the monster received, then the monster
// given. Swapping the last two would compile and turn the trade round for the listener.
struct CFabEvent_ExecuteMonsterTradeCallback : CEvent {
    CFabEvent_ExecuteMonsterTradeCallback(bool isSuccess, int callbackIndex, int selectedCardIndex,
                                          int receivedMonsterIndex, int givenMonsterIndex)
        : m_IsSuccess(isSuccess), m_CallbackIndex(callbackIndex), m_SelectedCardIndex(selectedCardIndex),
          m_ReceivedMonsterIndex(receivedMonsterIndex), m_GivenMonsterIndex(givenMonsterIndex) {}
    bool m_IsSuccess;
    int m_CallbackIndex;
    int m_SelectedCardIndex;
    int m_ReceivedMonsterIndex;
    int m_GivenMonsterIndex;
};

// `m_IsCanceling` is independent of `m_IsSuccess`: a check can succeed and still report a trade
// that is being cancelled, so test both before using the two texts.
struct CFabEvent_CheckCurrentTradeDataCallback : CEvent {
    CFabEvent_CheckCurrentTradeDataCallback(bool isSuccess, bool isCanceling, std::string currentTradeData,
                                            std::string tradeMonstersData)
        : m_IsSuccess(isSuccess), m_IsCanceling(isCanceling), m_CurrentTradeData(std::move(currentTradeData)),
          m_TradeMonstersData(std::move(tradeMonstersData)) {}
    bool m_IsSuccess;
    bool m_IsCanceling;
    std::string m_CurrentTradeData;
    std::string m_TradeMonstersData;
};

} // namespace ff
