/*
 * Compares the saved step with what the shop holds. The checks run from the earliest purchase on,
 * and the first mismatch decides.
 */
#include "lifecycle/tutorial/TutorialRules.h"

namespace ff::tutorial {

Resumption ResumeFrom(const Progress& saved) {
    using enum ENumberNotation;
    if (saved.step > kBuySupplyStep && saved.supplyLevel == 0)
        return {kBuySupplyStep};
    if (saved.step <= kBuySupplyStep && saved.supplyLevel == 1)
        return {kBuySupplyStep + 1};
    if (saved.step > kCollectOrderStep && saved.step <= kUnlockShelfStep && saved.packsInStock < kPackGoal)
        return {kCollectOrderStep, {K, 10}};
    // Step 9 without the shelf goes back to 7, with 9K coins and 1000 packs.
    if (saved.step > kUnlockShelfStep && !saved.hasFirstShelf)
        return {kUnlockShelfStep, {K, 9}, kPackGoal};
    if (saved.step > kUpgradeCounterStep && saved.counterLevel == 0)
        return {kUpgradeCounterStep, {K, 5}, kPackGoal / 2};
    return {saved.step};
}

} // namespace ff::tutorial
