/*
 * Does arithmetic on amounts made of a float mantissa and a step count. Before adding,
 * subtracting, dividing or drawing between two amounts, Align brings them to one notation, so that
 * the mantissas combine directly. Results that are money then pass through Carry, Borrow or both,
 * and RoundAtNone comes last, because those steps can change whether the notation is None.
 */
#include "core/numbers/BigNumberValue.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeric.h"
#include "platform/Random.h"

namespace ff {
namespace {

constexpr float kStepFactor = 1000;

int Step(const BigNumberValue& number) {
    return static_cast<int>(number.notation);
}

void AddSteps(BigNumberValue& number, int steps) {
    number.notation = static_cast<ENumberNotation>(SaturatingAdd(Step(number), steps));
}

/// False for the mantissas that no scaling changes. Every float reaches one of them within 30 steps, so a loop that
/// tests this is short whatever the notations are.
bool CanScale(float mantissa) {
    return mantissa != 0 && std::isfinite(mantissa);
}

/// Gives both numbers the higher of their notations.
void Align(BigNumberValue& a, BigNumberValue& b) {
    BigNumberValue& lower = a.notation < b.notation ? a : b;
    const ENumberNotation higher = std::max(a.notation, b.notation);
    for (; lower.notation < higher && CanScale(lower.value); AddSteps(lower, 1))
        lower.value /= kStepFactor;
    // Needed when the loop stopped early: a mantissa of 0 jumps straight to the higher notation.
    lower.notation = higher;
}

void Carry(BigNumberValue& number) {
    for (; number.value >= kStepFactor && CanScale(number.value); AddSteps(number, 1))
        number.value /= kStepFactor;
}

void Borrow(BigNumberValue& number) {
    while (number.value < 1 && number.notation > ENumberNotation::None) {
        number.value *= kStepFactor;
        // A mantissa that is 0 or minus infinity can never reach 1, so it drops to None at once.
        // Otherwise 0.25 at step 1 becomes 250 at None.
        AddSteps(number, CanScale(number.value) ? -1 : -Step(number));
    }
}

void RoundAtNone(BigNumberValue& number) {
    if (number.notation == ENumberNotation::None)
        number.value = static_cast<float>(RoundToInt(number.value));
}

} // namespace

void BigNumberValue::AddValue(BigNumberValue addAmount) {
    Align(*this, addAmount);
    value += addAmount.value;
    // 999 plus 2 gives 1001, which carries to 1.001 at step 1.
    Carry(*this);
    RoundAtNone(*this);
}

void BigNumberValue::ReduceValue(BigNumberValue reduceAmount) {
    if (reduceAmount.notation > notation) {
        SetToZero();
        return;
    }
    Align(*this, reduceAmount);
    value -= reduceAmount.value;
    Borrow(*this);
    RoundAtNone(*this);
}

void BigNumberValue::MultiplyValue(float multiplier) {
    value *= multiplier;
    Carry(*this);
    Borrow(*this);
    RoundAtNone(*this);
}

void BigNumberValue::MultiplyValue(BigNumberValue multiplyAmount) {
    // Powers of 1000 multiply by adding their exponents: 2 at step 1 times 3 at step 1 is 6 at
    // step 2.
    AddSteps(*this, Step(multiplyAmount));
    MultiplyValue(multiplyAmount.value);
}

void BigNumberValue::DivideValue(float divideAmount) {
    if (divideAmount == 0)
        return;
    value /= divideAmount;
    Borrow(*this);
    RoundAtNone(*this);
}

void BigNumberValue::DivideValue(BigNumberValue divideAmount) {
    // With one notation the powers cancel: 2 at step 1 over 500 at None is 2 / 0.5, or 4.
    Align(*this, divideAmount);
    *this = {ENumberNotation::None, value / divideAmount.value};
}

float BigNumberValue::DivideValuePercentage(BigNumberValue divideAmount) {
    if (divideAmount.value == 0)
        SetToZero();
    else
        DivideValue(divideAmount);
    return value;
}

void BigNumberValue::RandomRange(BigNumberValue min, BigNumberValue max) {
    Align(min, max);
    *this = {max.notation, Random::Range(min.value, max.value)};
    // A draw may fall below 1: between 500 at None and 2 at step 1, a mantissa of 0.7 becomes 700
    // at None.
    Borrow(*this);
    RoundAtNone(*this);
}

int BigNumberValue::ToInt() const {
    float plain = value;
    for (int step = 0; step < Step(*this) && CanScale(plain); ++step)
        plain *= kStepFactor;
    return FloorToInt(plain);
}

bool BigNumberValue::IsMoreThan(BigNumberValue compare) const {
    return notation == compare.notation ? value > compare.value : notation > compare.notation;
}

bool BigNumberValue::IsMoreThanOrEqual(BigNumberValue compare) const {
    return notation == compare.notation ? value >= compare.value : notation > compare.notation;
}

} // namespace ff
