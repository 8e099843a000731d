/*
 * Runs numbers made of a mantissa and a notation through arithmetic, comparison, conversion and
 * random draws. Tables of operands go through Check or CheckByFloat, which apply a member function
 * in place and hand the outcome to ExpectSame, where both parts are compared. Rounding, carrying
 * and stopping at zero differ between the operations, so the tables record those rules. The last
 * test asks little more than that each call returns.
 */
#include "core/numbers/BigNumberValue.h"

#include <limits>

#include <gtest/gtest.h>

#include "core/state/GameInstance.h"
#include "platform/Numeric.h"

namespace ff {
namespace {

using enum ENumberNotation;
using Big = BigNumberValue;

struct Case {
    Big left;
    Big right;
    Big result;
};

void ExpectSame(Big actual, Big expected) {
    EXPECT_EQ(actual.notation, expected.notation) << "expected mantissa " << expected.value;
    EXPECT_FLOAT_EQ(actual.value, expected.value);
}

void Check(void (Big::*operation)(Big), std::initializer_list<Case> cases) {
    // Each row is copied because the operation changes its left operand, while the elements of an
    // initializer_list are const.
    for (Case row : cases) {
        (row.left.*operation)(row.right);
        ExpectSame(row.left, row.result);
    }
}

/// The right operand is its mantissa alone.
void CheckByFloat(void (Big::*operation)(float), std::initializer_list<Case> cases) {
    for (Case row : cases) {
        (row.left.*operation)(row.right.value);
        ExpectSame(row.left, row.result);
    }
}

TEST(BigNumberValue, AddsAfterAligningAndCarriesBeforeRounding) {
    // 999.6 is below 1000 when the carry is decided, so it stays without a notation and only then
    // rounds to 1000. Plain halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    Check(&Big::AddValue, {
                              {{None, 999}, {None, 1}, {K, 1}},
                              {{None, 999.6f}, {}, {None, 1000}},
                              {{None, 2.5f}, {}, {None, 2}},
                              {{None, 3.5f}, {}, {None, 4}},
                              {{None, 500}, {K, 2}, {K, 2.5f}},
                              {{M, 2}, {K, 250}, {M, 2.25f}},
                              {{K, 1}, {None, -500}, {K, 0.5f}},
                          });
}

TEST(BigNumberValue, ReducesBelowZeroOnlyWithinItsNotation) {
    // 1K less 2K has the same notation on both sides and becomes a plain -1000, but 1K less 1M
    // stops at zero because the right side's notation is higher.
    Check(&Big::ReduceValue, {
                                 {{K, 1.5f}, {K, 1}, {None, 500}},
                                 {{M, 1}, {K, 250}, {K, 750}},
                                 {{T, 4}, {T, 4}, {}},
                                 {{K, 1}, {K, 2}, {None, -1000}},
                                 {{K, 1}, {M, 1}, {}},
                             });
}

TEST(BigNumberValue, MultipliesIntoNormalForm) {
    CheckByFloat(&Big::MultiplyValue, {
                                          {{K, 500}, {None, 4000}, {B, 2}},
                                          {{None, 225}, {None, 1.5f}, {None, 338}},
                                          {{K, 2}, {None, 0.0005f}, {None, 1}},
                                          {{B, 7}, {}, {}},
                                      });
    Check(&Big::MultiplyValue, {{{None, 5}, {K, 2}, {K, 10}}, {{K, 500}, {K, 500}, {B, 250}}});
}

TEST(BigNumberValue, DividesIntoMoneyOrIntoAPlainRatio) {
    CheckByFloat(&Big::DivideValue, {{{K, 1}, {None, 8}, {None, 125}}, {{K, 3}, {}, {K, 3}}});
    // Between two big numbers the quotient is a bare ratio and isn't brought to normal form: 5M /
    // 2 stays 2'500'000 with no notation.
    Check(&Big::DivideValue, {{{M, 5}, {None, 2}, {None, 2'500'000}}, {{None, 500}, {K, 2}, {None, 0.25f}}});

    Big part{K, 1};
    EXPECT_FLOAT_EQ(part.DivideValuePercentage({K, 4}), 0.25f);
    ExpectSame(part, {None, 0.25f});
    // The call changes the object as well as returning the ratio; a zero divisor gives 0 for both.
    EXPECT_EQ(part.DivideValuePercentage({}), 0);
    EXPECT_TRUE(part.IsEqualZero());
}

TEST(BigNumberValue, ComparesByNotationFirst) {
    const Big thousand{K, 1};
    EXPECT_TRUE(thousand.IsMoreThan({None, 999}));
    EXPECT_FALSE(thousand.IsMoreThan(thousand));
    EXPECT_TRUE(thousand.IsMoreThanOrEqual(thousand));
    EXPECT_FALSE((Big{K, 999}.IsMoreThanOrEqual({M, 1})));
}

TEST(BigNumberValue, ConvertsToAndFromPlainNumbers) {
    EXPECT_EQ((Big{K, 1.5f}.ToInt()), 1500);
    EXPECT_EQ((Big{None, -0.5f}.ToInt()), -1);
    EXPECT_EQ((Big{T, 1}.ToInt()), kIntMax);
    ExpectSame(GameInstance::FloatToBigNumberValue(1'234'500), {M, 1.2345f});
    ExpectSame(GameInstance::FloatToBigNumberValue(-2500.5f), {None, -2500});
}

TEST(BigNumberValue, DrawsNormalValuesAcrossANotationBoundary) {
    int belowThousand = 0;
    for (int i = 0; i < 400; ++i) {
        Big drawn;
        drawn.RandomRange({None, 500}, {K, 1.5f});
        ASSERT_GE(drawn.ToInt(), 500);
        ASSERT_LE(drawn.ToInt(), 1500);
        ASSERT_GE(drawn.value, 1);
        belowThousand += drawn.notation == None;
    }
    // Draws spread evenly over 500 to 1500 fall below 1000 half the time, so 200 of 400 are
    // expected; the margin of 50 is five standard deviations.
    EXPECT_NEAR(belowThousand, 200, 50);
}

// A damaged save can hold any pair of words. A loop over all the steps between two of these would never be seen to end.
TEST(BigNumberValue, EveryOperationEndsForEveryInput) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    std::vector<Big> extremes;
    // Five steps with seven mantissas make 35 values and 1225 pairs; infinity * 0 supplies the
    // NaN.
    for (const int step : {kIntMin, -1, 0, 31, kIntMax})
        for (const float mantissa : {0.0f, -1.0f, 1e-44f, 3e38f, kInfinity, -kInfinity, kInfinity * 0})
            extremes.push_back({static_cast<ENumberNotation>(step), mantissa});

    for (const Big a : extremes) {
        for (const Big b : extremes) {
            Big(a).AddValue(b);
            Big(a).ReduceValue(b);
            Big(a).MultiplyValue(b);
            Big(a).DivideValue(b.value);
            Big(a).DivideValuePercentage(b);
            Big().RandomRange(a, b);
        }
        a.ToInt();
        GameInstance::FloatToBigNumberValue(a.value);
        EXPECT_FALSE(GameInstance::GetBigNumberValueString(a, true).empty());
    }
}

} // namespace
} // namespace ff
