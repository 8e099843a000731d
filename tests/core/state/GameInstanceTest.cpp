/*
 * Checks how GameInstance writes big numbers and durations as text and picks single digits, by
 * comparing fixed inputs with exact results.
 */
#include "core/state/GameInstance.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

using enum ENumberNotation;

TEST(GameInstance, WritesBigNumbers) {
    // Without a decimal the mantissa is rounded, with one it is cut: 12.99Qa gives 13Qa or 12.9Qa.
    // Notation 31 has no name, so its number follows the mantissa: 7 gives 731.
    const struct {
        BigNumberValue number;
        const char* whole;
        const char* withDecimal;
    } cases[] = {
        {{}, "0", "0"},
        {{None, -2.5f}, "-2", "-2"},
        {{K, 15}, "15K", "15K"},
        {{M, 1.25f}, "1M", "1.2M"},
        {{B, 2.5f}, "3B", "2.5B"},
        {{T, 12.05f}, "12T", "12.0T"},
        {{Qa, 12.99f}, "13Qa", "12.9Qa"},
        {{Qz, 999.6f}, "1000Qz", "999.6Qz"},
        {{static_cast<ENumberNotation>(31), 7}, "731", "731"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(GameInstance::GetBigNumberValueString(row.number, false), row.whole);
        EXPECT_EQ(GameInstance::GetBigNumberValueString(row.number, true), row.withDecimal);
    }
    EXPECT_EQ(GameInstance::GetBigNumberValueString({K, 2}, true, "/s", "$"), "$2K/s");
    // This overload rounds its decimal where the one above cuts it.
    EXPECT_EQ(GameInstance::GetBigNumberValueString(K, 12.99f, false), "13.0K");
}

TEST(GameInstance, WritesDurationsWithoutGapsBetweenUnits) {
    EXPECT_EQ(GameInstance::GetTimeString(0).Str(), "0s");
    EXPECT_EQ(GameInstance::GetTimeString(60.9f).Str(), "1min");
    EXPECT_EQ(GameInstance::GetTimeString(93784).Str(), "1d 2h 3min 4s");
    // Empty hours and minutes are written out once a larger unit has appeared.
    EXPECT_EQ(GameInstance::GetTimeString(86405).Str(), "1d 0h 0min 5s");
    EXPECT_EQ(GameInstance::GetTimeString(90060, true, false).Str(), "1d 1h 1min");
    EXPECT_EQ(GameInstance::GetTimeString(3661, true, true, false, true).Str(), "1h 1min 1s");
    // 3605 s is 1h 0min 5s; these flags leave only the hour, yet 59 s below still shows its
    // seconds.
    EXPECT_EQ(GameInstance::GetTimeString(3605, true, true, true, false).Str(), "1h");
    EXPECT_EQ(GameInstance::GetTimeString(59, true, true, true, false).Str(), "59s");
}

TEST(GameInstance, PicksDigits) {
    EXPECT_EQ(GameInstance::GetDigit(472.9f, 1), 2);
    EXPECT_EQ(GameInstance::GetDigit(472.9f, 3), 4);
    EXPECT_EQ(GameInstance::GetDecimal(3.19f, 1), 1);
}

} // namespace
} // namespace ff
