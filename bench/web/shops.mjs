// The shops whose frames the benchmarks of the page measure, arranged through playtest's commands: `command` sends
// one and answers its reply.

/// Places of the saved upgrade levels (`EUpgradeType`) and the highest levels in data/upgrades.json.
const kSpawnTime = {
  place: 27,
  highest: 50
};
const kCustomerCap = {
  place: 40,
  highest: 30
};
/// The floor holds 50 customers, and one more for each level of the cap's upgrade.
export const kMostCustomers = 50 + kCustomerCap.highest;
/// Long enough for the crowd to fill the shop at one customer a second.
const kSecondsToFill = 120;

/// Every room open and every shelf full, customers coming as fast as the upgrades allow, and as many as fit.
export async function arrangeBusiestShop(command) {
  await command("skip-tutorial");
  await command("arrange late");
  const levels = (await command("state")).state.m_UpgradeList;
  levels[kSpawnTime.place] = kSpawnTime.highest;
  levels[kCustomerCap.place] = kCustomerCap.highest;
  await command(`set m_UpgradeList ${JSON.stringify(levels)}`);
  await command(`wait ${kSecondsToFill}`);
  // Customers come and go, so the crowd is at the cap only now and then.
  for (let tries = 0; (await command("stats")).customers < kMostCustomers; ++tries) {
    if (tries === 60)
      throw new Error(`the shop never holds ${kMostCustomers} customers`);
    await command("wait 0.5");
  }
}

/// The game's shop, quiet (a few customers, early on) or the busiest.
export const kShops = {
  quiet: async (command) => {
    await command("skip-tutorial");
    await command("arrange middle");
    await command("wait 5");
  },
  busiest: arrangeBusiestShop,
};
