/*
 * Checks the player's static balances and counts one after another, and raises a fault with the
 * name and value of a bad one. Lists are checked through their smallest element, so the message
 * gives the worst count but not its place. It only reads the state, so it can run after each
 * action.
 */
#include "monkey/SaneState.h"

#include "core/state/CPlayerData.h"
#include "platform/Fault.h"

#include <fmt/format.h>

namespace ff {
namespace {

void RequireAmount(std::string_view name, double amount) {
    // A comparison with NaN is false, so `amount < 0` alone would let it pass. Infinity is refused
    // too.
    if (!std::isfinite(amount) || amount < 0)
        RaiseFault(fmt::format("{} is {}", name, amount));
}

void RequireCounts(std::string_view name, const List<int>& counts) {
    // The list must not be empty, as there would be no smallest element to read.
    RequireAmount(name, *std::ranges::min_element(counts));
}

} // namespace

void RequireSaneState() {
    using Player = CPlayerData;
    RequireAmount("the coin balance", Player::m_CoinValue.value);
    RequireAmount("the gem balance", Player::m_GemAmount);
    RequireAmount("the fame", Player::m_FamePoint);
    RequireAmount("the balance of destiny points", Player::m_DestinyPoint);
    RequireAmount("the balance of store points", Player::m_StorePoint);
    RequireAmount("the number of mega blasts", Player::m_MegaBlastCount);
    RequireCounts("a count in the warehouse", Player::m_StockCountList);
    RequireCounts("a count of packs", Player::m_CollectionCardPackCountList);
    RequireCounts("a count of cards", Player::m_CardCollectedList);
    RequireCounts("a count of destiny cards", Player::m_CardCollectedDimensionList);
    RequireCounts("a count of ghost cards", Player::m_GhostCardList);
    for (const ShelfInventoryData& shelf : Player::m_ShelfInventoryData)
        RequireCounts("a count on a shelf", shelf.itemCount);
}

} // namespace ff
