/*
 * Checks small value helpers at their edges: rounding and saturating sums, random ranges,
 * placeholder text, the catalogue parser, and the values that tweens and clips give over time. The
 * tests are independent of each other, and just the animation one needs an engine and a scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Engine.h"
#include "platform/Numeric.h"
#include "platform/Random.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scene.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Text.h"

namespace ff {
namespace {

TEST(Numeric, IsDefinedForEveryInput) {
    // Halves go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Values beyond
    // int stop at its limits, and NaN gives 0.
    const std::pair<double, int> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {1e30, kIntMax}, {-INFINITY, kIntMin}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    EXPECT_EQ(SaturatingAdd(kIntMax, 1), kIntMax);
    EXPECT_EQ(SaturatingMultiply(kIntMax, -2), kIntMin);
}

TEST(Random, WholeNumbersCoverTheRangeWithoutItsEnd) {
    std::set<int> seen;
    // With four values and 200 draws, the chance of missing one by luck is negligible.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    // An empty range gives its start.
    EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST(Text, ReplacesEveryPlaceholderWithoutLookingInsideTheValue) {
    EXPECT_EQ((Tr("XXX of XXX").With("XXX", "aXXX") + "!").Str(), "aXXX of aXXX!");
}

TEST(Catalogue, ReadsEscapesAndContinuedLinesAndSkipsWhatIsUntranslated) {
    // An empty first line doesn't make a term untranslated when more lines follow. The header and
    // "Open" give no terms.
    const Catalogue catalogue = ParseCatalogue("msgid \"\"\nmsgstr \"header\"\n\n# note\nmsgid \"Say \\\"hi\\\"\"\n"
                                               "msgstr \"\"\n\"Dis\\n\"\n\"salut\"\n\nmsgid \"Open\"\nmsgstr \"\"");
    EXPECT_EQ(catalogue.terms, (decltype(catalogue.terms){{"Say \"hi\"", "Dis\nsalut"}}));
}

TEST(Animation, AYoyoComesBackAndAClipEndsOnItsLastPose) {
    Engine engine;
    SceneObject& object = Scene::Create("object");
    float tweened = 0;
    float posed = 0;
    object.Add<Tween>(TweenSettings{10, 20, 1, EEase::Linear, 2, ELoopType::Yoyo, true},
                      [&](SceneObject&, float value) { tweened = value; });
    auto& animation = object.Add<Animation>();
    animation.AddClip({"Rise", 1.5f, [&](SceneObject&, float t) {
                           posed = Keyed(t, {{0, 0}, {1.5f, 3, EEase::Linear}});
                       }});
    animation.Play("Rise");

    // At 1.25 seconds the tween is a quarter of the way back from 20, at 17.5, and the clip is at
    // 3 * 1.25 / 1.5 = 2.5.
    engine.Run(1.25f);
    EXPECT_NEAR(tweened, 17.5f, 0.01f);
    EXPECT_NEAR(posed, 2.5f, 0.01f);
    engine.Run(2);
    // Both have run past their ends, so the last values must be exact and not those of the last
    // frame before the end.
    EXPECT_EQ(tweened, 10);
    EXPECT_EQ(posed, 3);
    EXPECT_FALSE(animation.IsPlaying());
}

} // namespace
} // namespace ff
