// The spawner's arithmetic: how soon customers come, how many are there at the start, and of which kind they are.
#pragma once

#include "platform/List.h"

namespace ff {

struct CustomerProfile;

/// Seconds between customers at a level of the spawn-time upgrade.
float TimePerCustomer(float baseSeconds, int upgradeLevel, float shortestSeconds);

struct StartCrowdInput {
    /// Customers in the shop when the game was closed.
    int countOnClose = 0;
    double secondsAway = 0;
    int playerAgeDays = 0;
    /// The sum of the levels of the four customer upgrades.
    int upgradeLevels = 0;
};

/// How many customers are in the shop when it loads. The crowd thins with time away, more slowly for new players.
int DrawStartCustomerCount(const StartCrowdInput& input);

/// Whether the boosts of who comes, which last seconds, take part in a draw. Upgrades and ghost cards always do.
enum class ETypeBoosts { Counted, Ignored };

/// Tries the table from its last entry down, with the upgrades and ghost cards now in force. The copy that is
/// returned has a budget.
CustomerProfile DrawCustomerProfile(const List<CustomerProfile>& table, ETypeBoosts boosts = ETypeBoosts::Counted);

} // namespace ff
