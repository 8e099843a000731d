// The arithmetic of replaying time away that needs no scene. Times are in seconds.
#pragma once

#include "platform/List.h"
#include "shopfloor/inventory/StockItem.h"

namespace ff {

struct OfflineSpan {
    /// The time away, cut to the cap.
    float shown = 0;
    /// What earns: that, less the warm-up.
    double earning = 0;
    /// What orders and table games advance by. It knows no cap.
    double timers = 0;
};

OfflineSpan MeasureOfflineSpan(double secondsAway, float cap, float warmUp);

/// Why a time away sold nothing, so the report gives advice only where it helps.
enum class ENoSaleReason {
    /// Too short a time for a sale.
    NoCustomer,
    /// Customers came to empty shelves, or emptied them.
    EmptyShelves,
    /// Customers came, and what stood there was not for them.
    NothingWanted,
};

struct OfflineStorePoints {
    int points = 0;
    /// Two for each game.
    int players = 0;
};

/// How busy the play tables were, in percent. Better tables are less busy, which evens their yield out.
int DrawTableUsePercent(int totalLevel);
OfflineStorePoints EarnedStorePoints(double seconds, int totalLevel, int tableCount, int usePercent);

/// A restock order that the store manager may place.
struct StandingOrder {
    int stockIndex = 0;
    EItemType item = EItemType::None;
    int count = 0;
    BigNumberValue cost;
    float processTime = 0;
};

struct OfflineOrders {
    /// Bought and delivered while away.
    List<StockItem> delivered;
    /// The stock indices of the orders that are paid and still on their way.
    List<int> started;
    BigNumberValue spent;
    /// The time that the longest run of repeated orders took.
    float busySeconds = 0;
};

/// Repeats each order, in the list's order, as often as time and coins allow, and then places each once more.
OfflineOrders PlanOfflineOrders(const List<StandingOrder>& orders, BigNumberValue coins, double seconds);

/// One entry for each item that has a count, in the order of the items.
List<StockItem> TotalByItem(const List<StockItem>& entries);

} // namespace ff
