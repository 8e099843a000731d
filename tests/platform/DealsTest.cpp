#include "platform/backend/Deals.h"
#include "platform/backend/Grants.h"

#include <gtest/gtest.h>

#include <set>

namespace ff::deal {
namespace {

/// An answer of each form unlike the one that a refusal or an empty text reads as.
template <class A>
A Sample() {
    if constexpr (std::is_same_v<A, Text>)
        return {"2026:12:30:13:05:00:true"};
    else if constexpr (std::is_same_v<A, Accepted>)
        return {true};
    else if constexpr (std::is_same_v<A, Amount>)
        return {-2'147'483'647};
    else
        return {true, 2'147'483'647, A::kLeastGoods};
}

TEST(DealsTest, EveryDealsAnswerComesBackAsItWent) {
    std::set<std::string_view> names;
    int count = 0;
    Deals::ForEach([&]<class D>() {
        ++count;
        EXPECT_TRUE(names.insert(D::kName).second) << D::kName << " twice";
        using Answer = typename D::Answer;
        const Answer sample = Sample<Answer>();
        EXPECT_NE(sample.Write(), Answer{}.Write()) << D::kName;
        EXPECT_EQ(Answer::Read(sample.Write()), sample) << D::kName;
        EXPECT_EQ(Answer::Read(Answer{}.Write()), Answer{}) << D::kName;
        // What an empty answer reads as, which the game gets when a function answers nothing.
        EXPECT_EQ(Answer::Read(""), Answer{}) << D::kName;
    });
    EXPECT_EQ(count, 23);
}

// The texts that each form has always had on the wire, which the game's saved grants and the ledger still hold.
TEST(DealsTest, AnswersReadAndWriteTheTextsOfTheWire) {
    using Gold = ValidateShopGoldPurchase::Answer;
    using Pack = ValidateShopPackPurchase::Answer;
    EXPECT_EQ(Accepted{true}.Write(), "True");
    EXPECT_EQ(Accepted{false}.Write(), "False");
    EXPECT_FALSE(Accepted::Read("true").isAccepted);
    EXPECT_EQ(Amount{-20}.Write(), "-20");
    EXPECT_EQ(Amount::Read(" +500 ").amount, 500);
    EXPECT_EQ(Amount::Read("12 gems").amount, 0);
    EXPECT_EQ(Gold{}.Write(), "0_0");
    EXPECT_EQ(Pack{}.Write(), "0_-1");
    EXPECT_EQ((Gold{true, 50, 1000}.Write()), "50_1000");

    const struct {
        const char* text;
        Gold gold;
        Pack pack;
    } answers[] = {
        {"50_1000", {true, 50, 1000}, {true, 50, 1000}},
        {"30_0", {}, {true, 30, 0}},
        {"30_-1", {}, {}},
        {"30_2_7", {true, 30, 2}, {true, 30, 2}},
        {"30_x", {}, {}},
        {"x_2", {}, {}},
        {"30", {}, {}},
        {"_", {}, {}},
    };
    for (const auto& answer : answers) {
        EXPECT_EQ(Gold::Read(answer.text), answer.gold) << answer.text;
        EXPECT_EQ(Pack::Read(answer.text), answer.pack) << answer.text;
    }
}

TEST(DealsTest, EveryChargeAndGrantHasAKeyOfItsOwn) {
    std::set<std::string_view> keys;
    int grants = 0;
    Deals::ForEach([&]<class D>() {
        EXPECT_EQ(IsGrant<D>({}), D::kKind != EKind::Plain) << D::kName;
        if constexpr (D::kKind != EKind::Plain) {
            ++grants;
            EXPECT_TRUE(keys.insert(D::kKey).second) << D::kName << " shares its key";
            EXPECT_TRUE(IsGrantKey(D::kKey)) << D::kName;
            if constexpr (D::kIsClaim) {
                EXPECT_TRUE(IsGrantKey(ClaimKey<D>(-2'147'483'647, 2'147'483'647, 0))) << D::kName;
            }
        }
    });
    EXPECT_EQ(grants, 10);
    EXPECT_EQ(ClaimKey<ValidateQuestCompleted>(3, 5, 0), "quest-3-5-0");
    EXPECT_EQ(ClaimKey<ClaimDailyReward>(20514), "daily-20514");
}

// The game sends joining an event and its points again as it likes, so those must never be kept as grants.
TEST(DealsTest, OnlyAnEventsClaimsAndItsEndAreGrants) {
    using D = SpecialEventDataUpdate;
    using enum ESpecialEventStep;
    for (const ESpecialEventStep step : {Join, AddPoints})
        EXPECT_FALSE(IsGrant<D>({D::kStep(static_cast<int>(step))})) << static_cast<int>(step);
    for (const ESpecialEventStep step : {ClaimMilestone, Finish, ClaimGemMilestone})
        EXPECT_TRUE(IsGrant<D>({D::kStep(static_cast<int>(step))})) << static_cast<int>(step);
    EXPECT_TRUE(IsGrant<D>({{D::kStep.name, std::string("0")}})) << "a step of another type pays, or is refused";
}

} // namespace
} // namespace ff::deal
