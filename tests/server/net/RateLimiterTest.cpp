/*
 * Hands the limiter made-up time points, so a wait of an hour costs a test nothing. Take answers
 * with no value when it lets a call through, and otherwise with the wait in whole seconds, rounded
 * up.
 */
#include "server/net/RateLimiter.h"

#include <gtest/gtest.h>

namespace ff::server {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiter, LetsABurstThroughThenOneForEachShareOfASecond) {
    RateLimiter limiter({2, 3}); // three at once, then two a second
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(limiter.Take("a", start), std::nullopt) << i;
    EXPECT_EQ(limiter.Take("a", start), 1);
    EXPECT_EQ(limiter.Take("b", start), std::nullopt) << "each key has its own bucket";
    // The missing 0.2 of a token takes 0.1 s at two a second, which rounds up to 1. A refused call
    // costs nothing: a whole token is there 100 ms later.
    EXPECT_EQ(limiter.Take("a", start + 400ms), 1) << "0.8 of a token";
    EXPECT_EQ(limiter.Take("a", start + 500ms), std::nullopt);
    EXPECT_EQ(limiter.Take("a", start + 500ms), 1);
    // Waiting long fills the bucket to its burst and no further.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(limiter.Take("a", start + 1h), std::nullopt) << i;
    EXPECT_EQ(limiter.Take("a", start + 1h), 1);
}

TEST(RateLimiter, TellsHowLongASlowLimitMakesOneWait) {
    RateLimiter limiter({0.1, 1}); // one every ten seconds
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    EXPECT_EQ(limiter.Take("a", start), std::nullopt);
    EXPECT_EQ(limiter.Take("a", start), 10);
    EXPECT_EQ(limiter.Take("a", start + 6s), 4);
}

TEST(RateLimiter, ForgetsKeysWhoseBucketsHaveFilledAgain) {
    RateLimiter limiter({1, 1});
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    for (int i = 0; i < 100; ++i)
        limiter.Take("client-" + std::to_string(i), start);
    limiter.Take("busy", start + 59s);
    limiter.Take("busy", start + 60s);
    // The hundred clients' buckets were full again a second after start, while "busy" spent its
    // refilled token at 60 s and is still owed one.
    EXPECT_EQ(limiter.TrackedKeys(), 1U);
}

TEST(RateLimiter, LetsEverythingThroughWithoutARate) {
    RateLimiter limiter({});
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(limiter.Take("a", RateLimiter::Clock::time_point{}), std::nullopt);
}

} // namespace
} // namespace ff::server
