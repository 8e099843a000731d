// Rounding, float-to-integer conversion and 32-bit sums, defined for every input.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ff {

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

/// Drops the fraction. Values beyond the range of `int` saturate, and NaN gives 0.
constexpr int TruncateToInt(double value) {
    if (value != value)
        return 0;
    return value >= kIntMax ? kIntMax : (value <= kIntMin ? kIntMin : static_cast<int>(value));
}

/// Halves go to the even neighbour.
inline float RoundHalfEven(float value) {
    return std::nearbyint(value);
}
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

constexpr int SaturateToInt(std::int64_t value) {
    return value > kIntMax ? kIntMax : (value < kIntMin ? kIntMin : static_cast<int>(value));
}
constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return SaturateToInt(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return SaturateToInt(std::int64_t{a} * b);
}

} // namespace ff
