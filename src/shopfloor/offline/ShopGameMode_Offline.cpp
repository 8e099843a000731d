// Replaying the time away in one pass: store points, deliveries, the store manager's orders, customers, the report.
#include "shopfloor/hub/ShopGameMode.h"

#include <algorithm>
#include <ranges>

#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/manager/GameLife.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "shopfloor/customers/CustomerWaypoint.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/offline/OfflineRules.h"
#include "shopfloor/offline/OfflineShelves.h"

namespace ff {

/// What one replay has come to so far.
struct OfflineReplay {
    // The longest time away that counts, kept for the report's text and its percentage.
    float cap = 0;
    OfflineSpan span;
    /// The earning seconds that customers have yet to fill.
    double remaining = 0;
    OfflineStorePoints storePoints{};
    // Includes those who came after the shelves were bare.
    int customers = 0;
    List<StockItem> delivered{};
    // Holds one total per item for each stretch of time served, so an item can appear several
    // times until the report merges them.
    List<StockItem> sold{};
    /// Some customers found the shelves bare.
    bool ranOut = false;
};

namespace {

/// Boosts and the card trader come more readily again after a break.
void FadeHabitCounters(double seconds) {
    // The division drops the remainder: 100 minutes take 6 visits off the count, which stops at
    // zero.
    constexpr int kMinutesPerTradeVisit = 15;
    const int minutes = RoundToInt(seconds / kSecondsPerMinute);
    GameLife::FadeBoostCount(minutes);
    int& visits = CPlayerData::m_TradeNPCVisitStoreCount;
    visits = std::max(SaturatingSubtract(visits, minutes / kMinutesPerTradeVisit), 0);
}

/// Shorter than this, a time away may well sell nothing on full shelves.
constexpr double kShortAbsence = 60;

// Bare shelves outrank a short time: if stock ran out within 40 seconds, the reason is still
// EmptyShelves.
ENoSaleReason NoSaleReason(const OfflineReplay& replay) {
    if (replay.ranOut)
        return ENoSaleReason::EmptyShelves;
    return replay.span.earning < kShortAbsence ? ENoSaleReason::NoCustomer : ENoSaleReason::NothingWanted;
}

Text WithoutSeconds(float seconds) {
    return GameInstance::GetTimeString(seconds, true, true, true, false);
}

} // namespace

// The steps build on each other through `replay`: deliveries use up part of `remaining`, the
// manager's orders time themselves by what is left, and the last call fills that rest with
// customers. The report must come last, as it reads all the totals and clears the time away.
void ShopGameMode::EvaluateOfflineEarning() {
    Log::Info("EvaluateOfflineEarning {}", GameInstance::m_OfflineTimeToEvaluate);
    GameInstance::m_StopCoinGemTextLerp = true;
    const float cap = CPlayerData::GetOffflineTimeMax(false);
    const OfflineSpan span = MeasureOfflineSpan(GameInstance::m_OfflineTimeToEvaluate, cap, m_StartWarmUpTime);
    OfflineReplay replay{.cap = cap, .span = span, .remaining = span.earning};

    GrantOfflineStorePoints(replay);
    CPlayerData::m_AutoBuyTimeLeft = span.earning;
    // Must be set before CollectOfflineDeliveries, which hands out nothing without it.
    if (span.earning > 0)
        m_EnableAutoCollectRestock = true;
    Log::Info("offlineTimeToEvaluate {}", span.earning);
    FadeHabitCounters(span.earning);
    // Play tables and restock rows get the uncapped `timers`, while what earns goes by the capped
    // time.
    Upstairs::EvaluateOfflineTimePassed(*m_ShelfScreen, span.timers);
    CollectOfflineDeliveries(replay);
    // Has to follow the deliveries, whose list replaces `replay.delivered`; the orders append to
    // it.
    if (span.earning > 0 && CPlayerData::m_AutoBuyEnabled)
        PlaceOfflineOrders(replay);
    ServeOfflineCustomers(replay, replay.remaining);
    ReportOfflineReplay(replay);
}

void ShopGameMode::GrantOfflineStorePoints(OfflineReplay& replay) {
    constexpr double kShortestAbsence = 600;
    // Ten minutes make at least one round in EarnedStorePoints, which keeps its result from going
    // negative.
    if (replay.span.earning < kShortestAbsence || CPlayerData::m_UnlockedRoom < ShelfSelector::kPlayRoom)
        return;
    int totalLevel = 0;
    int tableCount = 0;
    // Level 0 stands for no table: levels 3, 0 and 5 give a total level of 8 on 2 tables.
    for (const int level : CPlayerData::m_PlayTableLevelList) {
        totalLevel = SaturatingAdd(totalLevel, level);
        tableCount += level > 0 ? 1 : 0;
    }
    replay.storePoints =
        EarnedStorePoints(replay.span.earning, totalLevel, tableCount, DrawTableUsePercent(totalLevel));
    CEventManager::QueueEvent(CEventPlayer_AddStorePoint(replay.storePoints.points, true));
}

void ShopGameMode::CollectOfflineDeliveries(OfflineReplay& replay) {
    // Called before the check because the restock rows must advance even when nothing is
    // collected.
    List<StockItem> arrivals = Upstairs::EvaluateOfflineTimePassed(*m_RestockManager, replay.span.timers);
    if (!m_EnableAutoCollectRestock)
        return;
    // The largest overtime arrived first, so this is the order of arrival. Deliveries of the same
    // moment keep their order.
    std::ranges::stable_sort(arrivals, std::greater(), &StockItem::overtime);
    for (int i = 0; i < arrivals.Count(); ++i) {
        CEventManager::Instance()->OnNotify(CEventPlayer_OfflineStockCollected(arrivals[i].item, arrivals[i].count));
        InventoryBase::AddStock(arrivals[i].item, arrivals[i].count);
        if (arrivals.HasIndex(i + 1)) {
            // Customers are served between one arrival and the next. Overtimes of 3000, 1800 and
            // 600 make two gaps of 1200, so 4000 earning seconds leave 1600. That rest covers the
            // time before the first and after the last arrival. It can fall below zero, as
            // overtimes know no cap, and then brings no customers.
            const double gap = arrivals[i].overtime - arrivals[i + 1].overtime;
            replay.remaining -= gap;
            ServeOfflineCustomers(replay, gap);
        }
    }
    replay.delivered = std::move(arrivals);
}

void ShopGameMode::PlaceOfflineOrders(OfflineReplay& replay) {
    List<StandingOrder> orders = Upstairs::ManagerOrders(*m_RestockManager);
    // The plan gives coins to the front of the list first, so the last row now has first claim.
    std::ranges::reverse(orders);
    const OfflineOrders plan = PlanOfflineOrders(orders, CPlayerData::m_CoinValue, replay.span.earning);
    for (const StockItem& delivery : plan.delivered) {
        InventoryBase::AddStock(delivery.item, delivery.count);
        replay.delivered.push_back(delivery);
    }
    // These orders are paid but not delivered, so they add no stock here. Their state must be
    // saved before LoadTimer, which makes the row take it over.
    for (const int stockIndex : plan.started) {
        CPlayerData::m_IsStockProcessingList[stockIndex] = true;
        // With 3000 seconds remaining and a longest run of 2160, the timer is set to 840. It never
        // goes below zero.
        CPlayerData::m_StockTimerList[stockIndex] =
            static_cast<float>(std::max(replay.remaining - plan.busySeconds, 0.0));
        Upstairs::LoadTimer(*m_RestockManager, stockIndex);
    }
    // One charge covers both the repeated orders and those just started.
    CEventManager::QueueEvent(CEventPlayer_ReduceCoin(plan.spent, true));
    // The manager has now used the time that EvaluateOfflineEarning set aside.
    CPlayerData::m_AutoBuyTimeLeft = 0;
}

void ShopGameMode::ServeOfflineCustomers(OfflineReplay& replay, double seconds) {
    const CustomerWaypoint& spawner = *m_CustomerManager;
    int customers = 0;
    // Each customer uses up some time, and the last may overrun the end. Zero or negative seconds
    // bring nobody. The drawn times must be above zero for the loop to end.
    for (; seconds > 0; ++customers) {
        // Two draws favour short waits. With a usual range of 5 to 10 and an offline maximum of
        // 20, `longest` may come out as 15, and the wait then lies between 5 and 15.
        const float longest = Random::Range(spawner.UsualTimePerCustomerMax(), spawner.m_TimePerCustomerOfflineMax);
        seconds -= Random::Range(spawner.UsualTimePerCustomerMin(), longest);
    }
    bool ranOut = false;
    // Totalled at once, so `sold` grows by at most one entry per item and not by one per purchase.
    const List<StockItem> totals = TotalByItem(EvaluateOfflineCustomerPurchasedItem(customers, &ranOut));
    replay.sold.insert(replay.sold.end(), totals.begin(), totals.end());
    replay.customers += customers;
    replay.ranOut = replay.ranOut || ranOut;
}

// Copies the shelves afresh for each stretch of time, so the losses have to be committed before
// the next call. `ranOut` may be null.
List<StockItem> ShopGameMode::EvaluateOfflineCustomerPurchasedItem(int customerCount, bool* ranOut) {
    List<StockItem> purchases;
    OfflineShelves shelves;
    int served = 0;
    for (; served < customerCount && !shelves.IsSoldOut(); ++served)
        shelves.Serve(CustomerWaypoint::GenerateUsualCustomerProfile(), purchases);
    shelves.Commit();
    // True when at least one customer was left unserved. If the very last customer empties the
    // shelves, it stays false.
    if (ranOut)
        *ranOut = served < customerCount;
    return purchases;
}

void ShopGameMode::ReportOfflineReplay(const OfflineReplay& replay) {
    // Merges the stretches, so that each item is priced and listed once.
    List<StockItem> sales = TotalByItem(replay.sold);
    BigNumberValue totalEarning;
    for (StockItem& sale : sales) {
        sale.earning = ItemSoldOffline(sale.item, sale.count);
        totalEarning.AddValue(sale.earning);
    }
    // Cleared so that the same time away is not replayed.
    GameInstance::m_OfflineTimeToEvaluate = 0;
    Upstairs::SetNoSaleReason(*m_OfflineReportScreen, NoSaleReason(replay));
    // The percentage is a fraction: 3600 seconds shown of a cap of 7200 give 0.5. The cap must not
    // be zero. The store points pass through their multiplier here, whereas the event in
    // GrantOfflineStorePoints carries the bare number.
    Upstairs::UpdateOfflineData(*m_OfflineReportScreen, WithoutSeconds(replay.span.shown), WithoutSeconds(replay.cap),
                                replay.span.shown / replay.cap, replay.customers, totalEarning, sales,
                                TotalByItem(replay.delivered), replay.storePoints.players,
                                CPlayerData::GetStorePointMultipliedAmount(replay.storePoints.points));
    CEventManager::Instance()->OnNotify(CEventPlayer_OfflineEarningReplayed(totalEarning, replay.customers));
}

} // namespace ff
