/*
 * Checks where objects end up in the world and on the screen: under moved parents, on canvases of
 * several display sizes, in a column layout and through a camera. Each test builds its own engine
 * and scene, and compares positions through Near, which allows for rounding. Where a canvas or a
 * layout does the placing, a Step comes before the positions are read.
 */
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "support/Screens.h"

namespace ff {
namespace {

// Pass the actual value first, since a failure prints just that one.
testing::AssertionResult Near(Vec3 a, Vec3 b) {
    if (Distance(a, b) < 0.01f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << a.x << ", " << a.y << ", " << a.z;
}

TEST(Transform, AWorldPositionIsRightStraightAfterAnAncestorMoves) {
    Engine engine;
    SceneObject& root = Scene::Create("root");
    SceneObject& leaf = root.AddChild("middle").AddChild("leaf");
    leaf.SetLocalPosition(kForward);
    // Reading the position before the moves matters: a value kept from this read would show up as
    // a stale one below.
    EXPECT_TRUE(Near(leaf.Position(), kForward));

    root.SetLocalScale(2);
    root.SetPosition({0, 5, 0});
    root.LookAt({3, 5, 0});
    // The leaf is one unit ahead of the root. Scaled by 2 and turned to face along x, that becomes
    // (2, 0, 0), and the root's own place adds the 5.
    EXPECT_TRUE(Near(leaf.Position(), {2, 5, 0}));
    EXPECT_TRUE(Near(EulerAngles(leaf.Rotation()), {0, 90, 0}));
    EXPECT_TRUE(Near(EulerAngles(Euler(20, -130, 45)), {20, -130, 45}));

    leaf.SetPosition({1, 2, 3});
    // Without a parent the local position is the world one, so it shows that neither the root's
    // scale nor its turn was left behind.
    leaf.SetParentKeepingWorld(nullptr);
    EXPECT_TRUE(Near(leaf.LocalPosition(), {1, 2, 3}));
}

TEST(Transform, AnEulerRotationIsTheProductOfItsYawPitchAndRollInThatOrder) {
    const auto turn = [](float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); };
    for (const Vec3 angles : {Vec3(20, -130, 45), Vec3(-46, 0, 0), Vec3(-48, 0, 9), Vec3(0, 0, 4), Vec3(-14, 24, -4),
                              Vec3(0, 90, 0), Vec3(0, 0, 0)}) {
        // The rightmost turn is applied first: roll, then pitch, then yaw. Rounding depends on how
        // the products are grouped, so exact equality holds this order fixed.
        const Quat product = turn(angles.y, kUp) * turn(angles.x, kRight) * turn(angles.z, kForward);
        // The same to the bit, as figures are posed with it and drawn the same on every device.
        EXPECT_EQ(Euler(angles.x, angles.y, angles.z), product) << angles.x << ", " << angles.y << ", " << angles.z;
    }
}

TEST(Transform, TheCanvasIsACentredColumnOnEveryDisplay) {
    struct Case {
        int width, height;
        Vec3 corner;
    };
    const KeptDisplay kept;
    Engine engine;
    SceneObject& canvas = Scene::Create("canvas").Add<Canvas>().Object();
    SceneObject& button =
        canvas.AddChild("band", Place::TopBand(0, 200, 20)).AddChild("b", Place::TopRight(0, 0, 80, 80));
    // A canvas unit is half a pixel here, so the button's centre is 10 + 20 pixels in from the
    // column's right edge and 20 down from the top: 540 - 30 = 510 and 960 - 20 = 940. On the wide
    // display the column is 720 pixels about the middle at 1000, so its edge is at 1360 and the
    // button at 1330.
    for (const Case& c : {Case{540, 960, {510, 940, 0}}, {540, 1260, {510, 1240, 0}}, {2000, 960, {1330, 940, 0}}}) {
        Display::Resize(c.width, c.height);
        engine.Step(0);
        EXPECT_TRUE(Near(button.Position(), c.corner)) << c.width << "x" << c.height;
    }
}

TEST(Transform, AColumnClosesTheGapOfAHiddenRow) {
    Engine engine;
    SceneObject& column = Scene::Create("root").AddChild("column", Place::Size(100, 0));
    column.Add<VerticalLayout>().m_Spacing = 10;
    column.AddChild("a", Place::TopBand(0, 100));
    column.AddChild("b", Place::TopBand(0, 100)).SetActive(false);
    // With its pivot at the top, the position of this row is its upper edge: 100 for the first row
    // and 10 for one gap give -110. Had the hidden row kept its place, it would be -220.
    SceneObject& last = column.AddChild("c", Place::Size(50, 40).WithPivot({0.5f, 1}));
    engine.Step(0);
    EXPECT_TRUE(Near(last.Position(), {0, -110, 0}));
}

TEST(Transform, TheCameraProjectsAndUnprojectsAsItDraws) {
    Engine engine;
    auto& camera = Scene::Create("camera").Add<Camera>();
    camera.Object().SetPosition({0, 8, -8});
    camera.Object().LookAt({});
    const Vec3 point{0.3f, 0.1f, 0.4f};
    const Vec3 pixel = camera.WorldToScreen(point);
    // The point lies to the right of what the camera looks at and higher in its view, so it must
    // be past the middle of the 540 by 960 display both ways.
    EXPECT_GT(pixel.x, 270);
    EXPECT_GT(pixel.y, 480);
    EXPECT_TRUE(Near(camera.ScreenToWorld(pixel), point));
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the display; adding 1 and multiplying by half its size
    // gives pixels. The third part of a screen point is w, the depth that ScreenToWorld needs to
    // find the way back.
    EXPECT_TRUE(Near({(Vec2(clip) / clip.w + 1.0f) * Vec2(270, 480), clip.w}, pixel));
}

} // namespace
} // namespace ff
