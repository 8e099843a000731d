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

/// Tries the table from its last entry down, with the boosts, upgrades and ghost cards now in force. The copy that
/// is returned has a budget.
CustomerProfile DrawCustomerProfile(const List<CustomerProfile>& table);

} // namespace ff
