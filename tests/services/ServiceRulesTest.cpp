/*
 * Checks small service rules at their limits: the size of a money boost, who is shown promotions,
 * which mail addresses pass and which part of the screen a screenshot keeps. The first three call
 * plain functions with tables of cases and need no running engine. The last puts a fake camera in
 * place of the capture and gallery services and lets the engine run the screenshot coroutines.
 */
#include "core/state/GameInstance.h"
#include "services/boosts/WatchAdScreen.h"
#include "services/newsletter/MailingListScreen.h"
#include "services/prompts/SteamGamePromo.h"
#include "services/screenshot/Screenshot.h"
#include "support/ManagersTest.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

// Spending and supply are added first: 5M with 500K gives the same 2.742M as 5.5M alone. The share
// falls from nearly a half at 1M to a fifth at 10Qb, and the result is never below 200K in these
// cases.
TEST(ServiceRules, TheCoinBoostIsAShrinkingShareWithAFloor) {
    using enum ENumberNotation;
    const struct {
        BigNumberValue spending, supply, expected;
    } cases[] = {
        {{}, {}, {K, 200}},           {{None, 1}, {}, {K, 200}},  {{K, 150}, {}, {K, 200}},
        {{M, 5.5f}, {}, {M, 2.742f}}, {{M, 1}, {}, {K, 499.75f}}, {{M, 5}, {K, 500}, {M, 2.742f}},
        {{T, 300}, {}, {T, 69.77f}},  {{Qb, 10}, {}, {Qb, 2}},
    };
    for (const auto& [spending, supply, expected] : cases) {
        SCOPED_TRACE(GameInstance::GetBigNumberValueString(spending, true));
        const BigNumberValue amount = MoneyBoostAmount(spending, supply);
        EXPECT_EQ(amount.notation, expected.notation);
        EXPECT_NEAR(amount.value, expected.value, 0.01);
    }
}

// Days 2 to 30 are in whatever the version. After that the version decides, as 231 and 224 show on
// day 31, but on day 1 even version 232 doesn't help.
TEST(ServiceRules, PromotionsAreForTheFirstMonthUnlessTheServerSaysOtherwise) {
    const struct {
        int age, version;
        bool isShown;
    } cases[] = {{1, 232, false}, {2, 1, true}, {30, 1, true}, {31, 231, false}, {31, 224, true}, {400, 232, true}};
    for (const auto& [age, version, isShown] : cases)
        EXPECT_EQ(IsInPromotionAudience(age, version), isShown) << age << " days, version " << version;
}

TEST(ServiceRules, OnlyABareMailAddressIsValid) {
    // A quoted name may hold spaces, an @ and an escaped quote, so splitting at the first @ would
    // not do.
    for (const char* text : {"a@b", "a.b+c&d@mail.example.org", "zoë@example.org", R"("a \" @b"@c)", "a@[10.0.0.1]"})
        EXPECT_TRUE(MailingListScreen::IsValidEmail(text)) << text;
    // In the last two the quote is never closed: in one the second quote is escaped, in the other
    // there is only one.
    for (const char* text : {"", "a", "@b", "a@", "a@b@c", " a@b", "a@b ", "a@b\n", "Ann <a@b>", "<a@b>", "a(x)@b",
                             ".a@b", "a@b..c", "a@b,c@d", R"("a\"@b)", R"("@b)"})
        EXPECT_FALSE(MailingListScreen::IsValidEmail(text)) << text;
}

/// A screen of two by two pixels, whose bytes count up from the top left.
struct TinyCamera : ScreenCapture, Gallery {
    // Four bytes a pixel make the top row 0 to 7 and the bottom row 8 to 15, so the lower left
    // pixel is 8 to 11.
    Picture Capture(int) override { return {2, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}; }
    std::optional<std::string> InsertImage(const Picture& picture, const std::string&, const std::string&) override {
        stored.push_back(picture.rgba);
        return "stored";
    }
    std::optional<std::string> SaveScreenshot(const Picture&) override { return {}; }

    std::vector<std::vector<std::uint8_t>> stored;
};

using ScreenshotTest = ManagersTest;

TEST_F(ScreenshotTest, KeepsTheLowerLeftCornerAndNeverReadsPastTheScreen) {
    using testing::ElementsAre;
    TinyCamera camera;
    // Declared after the camera, so that they are destroyed before it.
    const ProvidedService<ScreenCapture> screen(camera);
    const ProvidedService<Gallery> gallery(camera);
    m_Engine.Run(0.1f);
    auto& screenshot = Scene::FindObject("Sound")->Add<Screenshot>();
    screenshot.Start(screenshot.CaptureScreenshotCoroutine(1, 1));
    // More than the screen holds is asked for, and the whole screen of 2 by 2 is expected.
    screenshot.Start(screenshot.CaptureScreenshotCoroutine(9, 9));
    m_Engine.Run(0.1f);
    EXPECT_THAT(camera.stored, ElementsAre(ElementsAre(8, 9, 10, 11), camera.Capture(1).rgba));
}

} // namespace
} // namespace ff
