/*
 * Drives ShelfPacker through rounds on a 256 by 256 square and checks where rectangles land and
 * when their shelves are taken back. Adding, finding or touching a rectangle marks its shelf as
 * used in the current round, and BeginRound starts the next one. Add may take back a shelf last
 * used one round ago, while HasRoom counts such a shelf as room only once two rounds have left it
 * alone.
 */
#include "host/render/ShelfPacker.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

namespace ff::host {
namespace {

constexpr int kSide = 256;

// Edges that merely touch don't overlap: a rectangle at x 0 with width 30 and another at x 30 give
// 30 < 30, which is false.
bool Overlap(const ShelfPacker::Place& a, const ShelfPacker::Place& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, MakesRoomForEverWithoutTouchingWhatIsInUse) {
    ShelfPacker packer(kSide);
    // The fixed seed gives the same sizes on every run, so a failure can be repeated.
    RandomStream random(7);
    constexpr ShelfPacker::Key kAlwaysUsed = 0;
    const auto home = packer.Add(kAlwaysUsed, 30, 30).value();

    ShelfPacker::Key next = 1;
    for (int round = 0; round < 500; ++round) {
        packer.BeginRound();
        // Finding key 0 in each round is what keeps its shelf in use; without it the shelf could
        // be taken back.
        std::vector inUse{packer.Find(kAlwaysUsed).value()};
        ASSERT_EQ(inUse[0].y, home.y);
        for (int i = 0; i < 3; ++i) {
            const auto place = packer.Add(next++, random.Range(1, 100), random.Range(1, 40)).value();
            ASSERT_LE(std::max(place.x + place.width, place.y + place.height), kSide);
            for (const auto& other : inUse)
                ASSERT_FALSE(Overlap(place, other));
            inUse.push_back(place);
        }
    }

    std::vector<ShelfPacker::Place> kept;
    // Keys that were evicted find nothing and are passed over.
    for (ShelfPacker::Key key = 0; key < next; ++key) {
        if (const auto place = packer.Find(key)) {
            for (const auto& other : kept)
                ASSERT_FALSE(Overlap(*place, other)) << "an evicted rectangle can still be found";
            kept.push_back(*place);
        }
    }
}

TEST(ShelfPacker, RefusesWhenOneRoundFillsIt) {
    ShelfPacker packer(kSide);
    ASSERT_TRUE(packer.Add(1, kSide, kSide));
    EXPECT_FALSE(packer.Add(2, 8, 8));
    packer.BeginRound();
    EXPECT_TRUE(packer.Add(2, 8, 8));
}

TEST(ShelfPacker, FindsRoomToSpareOnlyInWhatTheLastTwoRoundsLeftAlone) {
    ShelfPacker packer(kSide);
    ASSERT_TRUE(packer.Add(1, kSide, kSide / 2));
    packer.BeginRound();
    ASSERT_TRUE(packer.Add(2, kSide, kSide / 2));
    EXPECT_FALSE(packer.HasRoom(8, 8)) << "the first rectangle was used a round ago";
    packer.BeginRound();
    EXPECT_TRUE(packer.HasRoom(8, 8));
    EXPECT_FALSE(packer.HasRoom(kSide + 1, 8));
    // Find also marks the shelf as used in this round, so the same question gets the opposite
    // answer below.
    ASSERT_TRUE(packer.Find(1)) << "asking took its place";
    EXPECT_FALSE(packer.HasRoom(8, 8));
}

// While `Moves` stays the same, every place that was given still holds.
TEST(ShelfPacker, CountsAMoveOnlyWhenARectangleGoesOrIsPlacedAnew) {
    ShelfPacker packer(kSide);
    const auto first = packer.Add(1, kSide, kSide / 2).value();
    const std::uint64_t start = packer.Moves();
    packer.BeginRound();
    ASSERT_TRUE(packer.Add(2, kSide, kSide / 2));
    ASSERT_TRUE(packer.Find(1));
    packer.TouchShelf(first.y);
    EXPECT_EQ(packer.Moves(), start) << "nothing has gone";
    packer.BeginRound();
    // Both shelves were last used in the second round, and the tie goes against the first.
    ASSERT_TRUE(packer.Add(3, 8, 8));
    EXPECT_FALSE(packer.Find(1)) << "the stalest shelf was taken back";
    EXPECT_EQ(packer.Moves(), start + 1);
    ASSERT_TRUE(packer.Add(3, 8, 8));
    EXPECT_EQ(packer.Moves(), start + 2) << "added again, it lies elsewhere";
}

TEST(ShelfPacker, ATouchedShelfIsKeptAsIfEachOfItsRectanglesWasFound) {
    ShelfPacker packer(kSide);
    const auto first = packer.Add(1, kSide, kSide / 2).value();
    packer.BeginRound();
    ASSERT_TRUE(packer.Add(2, kSide, kSide / 2));
    packer.BeginRound();
    ASSERT_TRUE(packer.HasRoom(8, 8));
    packer.TouchShelf(first.y + 1); // No shelf starts there.
    ASSERT_TRUE(packer.HasRoom(8, 8));
    packer.TouchShelf(first.y);
    EXPECT_FALSE(packer.HasRoom(8, 8));
}

} // namespace
} // namespace ff::host
