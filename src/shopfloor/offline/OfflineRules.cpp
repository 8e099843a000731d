/*
 * Works out what a time away amounts to from plain values, with the random table use as its one
 * element of chance. The measured span comes first, since its earning seconds are what the store
 * points and the order plan are reckoned from. Nothing here changes the player's state: the
 * results go back to the caller, which applies them.
 */
#include "shopfloor/offline/OfflineRules.h"

#include "platform/Math.h"
#include "platform/Numeric.h"
#include "platform/Random.h"

namespace ff {

// With 10000 seconds away, a cap of 7200 and a warm-up of 60, `shown` is 7200, `earning` 7140 and
// `timers` 9940.
OfflineSpan MeasureOfflineSpan(double secondsAway, float cap, float warmUp) {
    const float shown = Clamp(static_cast<float>(secondsAway), 0.0f, cap);
    // Deducted only when the shown time covers it, so `earning` can't go below zero.
    const double deducted = shown >= warmUp ? warmUp : 0;
    return {shown, shown - deducted, secondsAway - deducted};
}

// The limits are strict: a total level of 60 still draws from 30 to 60, and 61 draws from 30 to
// 50.
int DrawTableUsePercent(int totalLevel) {
    if (totalLevel > 60)
        return Random::Range(30, 50);
    if (totalLevel > 40)
        return Random::Range(30, 60);
    if (totalLevel > 20)
        return Random::Range(40, 70);
    return totalLevel > 10 ? Random::Range(50, 80) : Random::Range(50, 90);
}

// 1200 seconds make 3 rounds. At 50 percent use, a total level of 8 gives 12 points, and 2 tables
// give 3 games with 6 players. Very short times would give negative rounds, so the caller sets a
// minimum.
OfflineStorePoints EarnedStorePoints(double seconds, int totalLevel, int tableCount, int usePercent) {
    constexpr double kSecondsPerGame = 300;
    // The first game's time goes on finding players.
    const int rounds = RoundToInt((seconds - kSecondsPerGame) / kSecondsPerGame);
    const float use = static_cast<float>(usePercent) / 100;
    const auto played = [&](int perRound) {
        return RoundToInt(use * static_cast<float>(SaturatingMultiply(rounds, perRound)));
    };
    return {played(totalLevel), SaturatingMultiply(2, played(tableCount))};
}

OfflineOrders PlanOfflineOrders(const List<StandingOrder>& orders, BigNumberValue coins, double seconds) {
    constexpr double kSecondsBetweenOrders = 60;
    OfflineOrders plan;
    // Reads `plan.spent` anew at each call, so every order sees the coins that the orders before
    // it have left.
    const auto affordableRepeats = [&](const StandingOrder& order) {
        BigNumberValue left = coins;
        left.ReduceValue(plan.spent);
        if (!left.IsMoreThanOrEqual(order.cost) || left.IsLessThanOrEqualZero())
            return 0;
        left.DivideValue(order.cost);
        return left.ToInt();
    };

    // Each order has the full time to itself, as orders run side by side, but they share the
    // coins. For 3600 seconds and a process time of 540, time allows 6 repeats; coins for 4 make
    // it 4.
    for (const StandingOrder& order : orders) {
        const int repeats =
            std::min(RoundToInt(seconds / (order.processTime + kSecondsBetweenOrders)), affordableRepeats(order));
        if (repeats < 1)
            continue;
        BigNumberValue cost = order.cost;
        cost.MultiplyValue(static_cast<float>(repeats));
        plan.spent.AddValue(cost);
        plan.delivered.push_back({order.item, SaturatingMultiply(order.count, repeats)});
        // The longest run counts, not the sum, and the pauses between orders are left out: 4
        // repeats of 540 give 2160.
        plan.busySeconds = std::max(plan.busySeconds, order.processTime * static_cast<float>(repeats));
    }
    // If the longest run fills the whole time, no further order is started.
    if (seconds <= plan.busySeconds)
        return plan;
    for (const StandingOrder& order : orders) {
        if (affordableRepeats(order) >= 1) {
            plan.spent.AddValue(order.cost);
            plan.started.push_back(order.stockIndex);
        }
    }
    return plan;
}

List<StockItem> TotalByItem(const List<StockItem>& entries) {
    // Indexed by item, so an entry must name a real item and not `None`.
    List<int> counts(kItemTypeCount);
    for (const StockItem& entry : entries)
        counts[entry.item] = SaturatingAdd(counts[entry.item], entry.count);
    List<StockItem> totals;
    for (int item = 0; item < counts.Count(); ++item)
        if (counts[item] > 0)
            totals.push_back({static_cast<EItemType>(item), counts[item]});
    return totals;
}

} // namespace ff
