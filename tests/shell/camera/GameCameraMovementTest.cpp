/*
 * Puts the real shop floor in front of the game camera, moves fingers over it or focuses on
 * things, and checks what the lens then shows. Gesture feeds raw touches frame by frame and lets
 * the engine run on until the camera rests; Drag is its one-finger form, and Focus goes through
 * SetViewObject instead. Most checks turn a world position into a share of the screen with
 * OnScreen, so they do not depend on the camera's own numbers. The state is partly static, so the
 * constructor sets it for each test.
 */
#include "shell/camera/GameCameraMovement.h"

#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "scene/floor/ShopFloorFixture.h"

namespace ff::scene {
namespace {

class GameCameraMovementTest : public ShopFloorFixture {
protected:
    // Two of these static flags are switched off in turn by a test below; setting them here gives
    // each test the same start.
    GameCameraMovementTest() {
        Input::SetTouchSupported(true);
        CPlayerData::m_HasFinishedTutorial = true;
        GameInstance::m_CanDragMainMenuSlider = true;
    }

    /// As shares of the screen, from the lower left.
    Vec2 OnScreen(const SceneObject& object) const {
        return Vec2(m_Lens.WorldToScreen(object.Position())) / Display::Size();
    }

    /// Each finger goes from its first point to its second, rests and lifts.
    void Gesture(const List<std::pair<Vec2, Vec2>>& fingers) {
        constexpr int kFrames = 20;
        for (int id = 0; id < fingers.Count(); ++id)
            Input::FeedTouchDown(id, fingers[id].first);
        // The path takes 20 frames, but the loop runs 40. From frame 21 on the factor is above 1,
        // so the rest relies on Lerp holding at the end point. The rest lets the finger lift
        // without speed.
        for (int frame = 1; frame <= 2 * kFrames; ++frame) {
            m_Engine.Step(1 / 60.f);
            for (int id = 0; id < fingers.Count(); ++id)
                Input::FeedTouchMove(id, Lerp(fingers[id].first, fingers[id].second, float(frame) / kFrames));
        }
        for (int id = 0; id < fingers.Count(); ++id)
            Input::FeedTouchUp(id, fingers[id].second);
        // Gives the camera time to finish moving before a caller measures.
        m_Engine.Run(1);
    }

    // Centres the path on (270, 480), the middle of the screen. A drag by (108, -192) goes from
    // (216, 576) to (324, 384), so long drags stay on the screen as far as possible.
    void Drag(Vec2 by) { Gesture({{Vec2(270, 480) - by / 2.f, Vec2(270, 480) + by / 2.f}}); }

    void Focus(SceneObject* target, float view, bool isCycling = false) {
        m_Camera.SetViewObject(target, view, isCycling);
        m_Engine.Run(1.5f);
    }

    // m_Lens is taken from m_Camera, so m_Camera has to stay declared before it: members are
    // initialised in the order of their declaration.
    GameCameraMovement& m_Camera = *m_Floor->m_View.m_Movement;
    Camera& m_Lens = *m_Camera.m_CameraComp;
    ShelfSelector& m_Counter = *m_Floor->m_Shelves[EShelfType::CounterFront];
};

TEST_F(GameCameraMovementTest, OneFingerPansWithTheFloorUnderItAndTwoOnlyZoom) {
    const Vec2 before = OnScreen(m_Counter.Object());
    Drag({108, -192});
    // The finger crosses 108 / 540 = 0.2 of the width and 192 / 960 = 0.2 of the height. The
    // counter must move by the same shares, as if the finger held the floor.
    EXPECT_NEAR(OnScreen(m_Counter.Object()).x - before.x, 0.2f, 0.04f);
    EXPECT_NEAR(OnScreen(m_Counter.Object()).y - before.y, -0.2f, 0.04f);
    EXPECT_FLOAT_EQ(m_Lens.m_FieldOfView, 15);

    const float pan = m_Camera.m_PosX;
    // The gap between the fingers shrinks from 400 to 40 and the view widens from 15 to 25; the
    // reverse narrows it to 8. Both fingers move evenly about x = 270, and the pan must not
    // change.
    Gesture({{{70, 480}, {250, 480}}, {{470, 480}, {290, 480}}});
    EXPECT_NEAR(m_Lens.m_FieldOfView, 25, 0.01f);
    Gesture({{{250, 480}, {70, 480}}, {{290, 480}, {470, 480}}});
    EXPECT_NEAR(m_Lens.m_FieldOfView, 8, 0.01f);
    EXPECT_NEAR(m_Camera.m_PosX, pan, 0.01f);
}

TEST_F(GameCameraMovementTest, StandsStillUnderAScreenAndInTheFirstTutorial) {
    // Clears one flag at a time, so each has to stop the camera on its own. The flag is set again
    // before the check, so that the next round starts with both on.
    for (bool* allowed : {&GameInstance::m_CanDragMainMenuSlider, &CPlayerData::m_HasFinishedTutorial}) {
        *allowed = false;
        Drag({100, -100});
        m_Engine.Run(2);
        *allowed = true;
        EXPECT_NEAR(m_Camera.m_PosY, 0, 0.001f);
    }
}

TEST_F(GameCameraMovementTest, AFocusZoomsAndItsEndBringsTheZoomBack) {
    // Asking for 15 leaves a view of 20 as it is but widens one of 10 to 15. Asking for 8 narrows
    // 20 to 8.
    const struct { float before, asked, during; } cases[] = {{20, 15, 20}, {10, 15, 15}, {20, 8, 8}};
    for (const auto& c : cases) {
        // Sets the lens and its goal alike, so that no zoom is under way when the focus begins.
        m_Lens.m_FieldOfView = m_Camera.m_FocusTargetFOV = c.before;
        Focus(m_Counter.m_FocusTarget, c.asked);
        // The second focus comes while the first still holds. It must not take the focused view
        // for the one to go back to, or the last check would find c.during.
        Focus(m_Counter.m_FocusTarget, c.asked, true);
        EXPECT_NEAR(m_Lens.m_FieldOfView, c.during, 0.01f);
        Focus(nullptr, 15);
        EXPECT_NEAR(m_Lens.m_FieldOfView, c.before, 0.01f);
    }
}

TEST_F(GameCameraMovementTest, WhateverIsInFocusIsSeenAboveItsSheet) {
    const auto expectSeen = [&](const SceneObject& subject, SceneObject* target, float view) {
        Focus(target, view);
        const Vec2 seen = OnScreen(subject);
        // Shares count from the lower left, so the subject has to sit in the upper part of the
        // screen, between 0.6 and 0.88 of the height.
        EXPECT_TRUE((Rect{{0.2f, 0.6f}, {0.8f, 0.88f}}.Contains(seen))) << subject.Name() << seen.x << " " << seen.y;
    };
    for (const ShelfSelector* shelf : m_Floor->m_Shelves)
        expectSeen(shelf->Object(), shelf->m_FocusTarget, 15);
    for (const auto* places : {&m_Floor->m_Stands, &m_Floor->m_Pedestals})
        for (const CardPlace& place : *places)
            expectSeen(*place.card, place.focusTarget, 8);
}

TEST_F(GameCameraMovementTest, EverythingCanBeDraggedClearOfTheHudAndTapped) {
    OpenRoom(ShelfSelector::kPlayRoom);
    const Rect clear{{0.25f, 0.3f}, {0.75f, 0.7f}};
    const Vec2 screen(Display::Width(), Display::Height());
    for (const Collider* collider : m_Floor->Object().GetAllBelow<Collider>()) {
        const SceneObject& object = collider->Object();
        if (object.Name() == "Sign")
            continue;
        // Each drag aims to bring the object to the middle, but by no more than 0.6 of the screen.
        // With the object at 1.3 of the width, 0.5 - 1.3 = -0.8 becomes -0.6, and a later round
        // covers the rest. Four rounds have to be enough.
        for (int i = 0; i < 4 && !clear.Contains(OnScreen(object)); ++i)
            Drag(glm::clamp(0.5f - OnScreen(object), -0.6f, 0.6f) * screen);
        EXPECT_TRUE(clear.Contains(OnScreen(object))) << object.Path();

        // The ray goes through the middle of the collider, which can lie away from the object's
        // own position. Anything in front of it would be hit first and fail the check.
        const Vec3 middle = TransformPoint(object.ToWorld(), collider->m_Center);
        const auto hit = Collider::Cast(m_Lens.ScreenToRay(m_Lens.WorldToScreen(middle)));
        // In the shop a finger reaches the stands through their table, which opens the nearest.
        const SceneObject* reached = object.Parent() == m_Floor->m_StandTable.Get() ? object.Parent() : &object;
        EXPECT_TRUE(hit && hit->object.Get() == reached) << object.Path();
    }
}

} // namespace
} // namespace ff::scene
