/*
 * Checks that CountText writes counts below 10'000 in full and larger ones with a letter and at
 * most one decimal, cut and not rounded: 999'999 gives 999.9K, not 1000K.
 */
#include "core/numbers/AmountText.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(AmountText, ACountReadsTheSameWhateverItCounts) {
    const struct {
        double count;
        const char* text;
    } cases[] = {{0, "0"},          {7, "7"},        {1'000, "1000"},
                 {2'500, "2500"},   {9'999, "9999"}, {10'000, "10K"},
                 {12'345, "12.3K"}, {71'000, "71K"}, {999'999, "999.9K"},
                 {5'000'000, "5M"}, {-3, "-3"},      {2'147'483'647, "2.1B"}};
    for (const auto& row : cases)
        EXPECT_EQ(CountText(row.count), row.text) << row.count;
}

} // namespace
} // namespace ff
