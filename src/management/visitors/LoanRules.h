// How far the lender trusts the player, what he offers, and what he wants back.
#pragma once

#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"

namespace ff {

struct Trust {
    /// Counted from 0.
    int level = 0;
    /// Loans repaid towards the next level, and how many that takes: 0 when there is none.
    int progress = 0;
    int needed = 0;

    bool operator==(const Trust&) const = default;
};
/// `loansPerLevel` has the repaid loans that each level takes, on top of those before it.
Trust TrustAfter(int repaidLoans, const List<int>& loansPerLevel);

struct Loan {
    EItemType item = EItemType::BasicCardPack;
    int amount = 0;
};
/// Trust brings dearer items and larger batches. `upgradeLevels` tells which items the shop can sell.
Loan DrawLoan(int trustLevel, const List<int>& upgradeLevels);
BigNumberValue RepaymentFor(Loan loan);

} // namespace ff
