// An amount of money too large for an integer: a float mantissa times a power of 1000.
#pragma once

#include "core/enums/ENumberNotation.h"

namespace ff {

/// Stands for `value` x 1000^`notation`. In normal form the mantissa is in [1, 1000) above `None`, and whole at `None`.
/// Comparisons rely on that form. Every operation ends for every input, infinite and not-a-number mantissas included.
struct BigNumberValue {
    ENumberNotation notation = ENumberNotation::None;
    float value = 0;

    void AddValue(BigNumberValue addAmount);
    /// May go below zero. An amount of a higher notation leaves exactly zero.
    void ReduceValue(BigNumberValue reduceAmount);
    void MultiplyValue(float multiplier);
    void MultiplyValue(BigNumberValue multiplyAmount);
    /// For divisors of 1 or more: the result is not carried. A divisor of 0 changes nothing.
    void DivideValue(float divideAmount);
    /// Leaves the plain quotient at `None`, unrounded and of any size: a count, not money.
    void DivideValue(BigNumberValue divideAmount);
    /// The same for fill bars: a divisor of 0 gives 0, and the quotient is also returned.
    float DivideValuePercentage(BigNumberValue divideAmount);
    /// Becomes a uniform draw between the two, both ends possible.
    void RandomRange(BigNumberValue min, BigNumberValue max);
    void SetToZero() { *this = {}; }
    void Copy(BigNumberValue copyNumber) { *this = copyNumber; }

    /// The plain amount, rounded down.
    int ToInt() const;
    bool IsMoreThan(BigNumberValue compare) const;
    bool IsMoreThanOrEqual(BigNumberValue compare) const;
    bool IsLessThanOrEqualZero() const { return notation == ENumberNotation::None && value <= 0; }
    bool IsEqualZero() const { return notation == ENumberNotation::None && value == 0; }

    /// Field by field, without aligning.
    bool operator==(const BigNumberValue&) const = default;
};

} // namespace ff
