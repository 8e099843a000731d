/*
 * Runs small scene behaviours for a stretch of engine time and checks where their objects end up.
 * The object carrying the behaviour starts hidden, gets its fields set, and is then shown, because
 * showing it is what starts the behaviour. A second object serves as the target, link or moved
 * part. Every test also fails if the engine recorded a fault.
 */
#include "core/behaviours/Activations.h"
#include "core/behaviours/Followers.h"
#include "core/behaviours/Motions.h"
#include "core/behaviours/PoolingManager.h"
#include "core/behaviours/Timers.h"
#include "platform/Fault.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

/// `m_Object` stays hidden until its behaviour is wired.
class BehavioursTest : public testing::Test {
protected:
    BehavioursTest() { m_Object->SetActive(false); }
    void TearDown() override { EXPECT_EQ(Faults::Count(), 0); }

    Engine m_Engine;
    Handle<SceneObject> m_Object = Scene::Create("Object");
    Handle<SceneObject> m_Other = Scene::Create("Other");
};

TEST_F(BehavioursTest, ATimedHideStartsOverAtEachShowingAndDrivesALink) {
    m_Object->Add<DeactivateAfterTime>();
    auto& link = m_Object->Add<LinkObjectActive>();
    link.m_ConnectedObject = m_Other;
    link.m_IsReverse = true;
    // Each showing lasts 0.8 seconds. A timer that ran on from the first would have hidden the
    // object during the second, as its time is up somewhere between 0.8 and 1.1 seconds.
    for (int showing = 0; showing < 2; ++showing) {
        m_Object->SetActive(false);
        m_Object->SetActive(true);
        m_Engine.Run(0.8f);
        EXPECT_TRUE(m_Object->IsActive());
        EXPECT_FALSE(m_Other->IsActive());
    }
    m_Engine.Run(0.3f);
    EXPECT_FALSE(m_Object->IsActive());
    EXPECT_TRUE(m_Other->IsActive());
}

TEST_F(BehavioursTest, ADampedFollowerTrailsItsTargetAndEndsWithIt) {
    m_Object->SetParent(m_Other);
    m_Object->Add<FollowDamping>().m_FollowTarget = m_Other;
    m_Object->SetActive(true);
    m_Engine.Step(1 / 60.f);
    m_Other->SetPosition({9, 0, 0});
    m_Engine.Step(1 / 60.f);
    // The target jumped by 9 and the follower covers a third of that in a frame of 1/60 second.
    // Carried along rigidly by its parent, it would already be at 9.
    EXPECT_NEAR(m_Object->Position().x, 3, 1e-4);
    m_Other->Destroy();
    m_Engine.Run(0.1f);
    EXPECT_FALSE(m_Object);
}

TEST_F(BehavioursTest, ASpinDiesDownAndEasesBack) {
    auto& spin = m_Object->Add<RotateAutoLerpBack>();
    m_Object->SetActive(true);
    spin.RotateHorizontally(9.9f);
    m_Engine.Run(1);
    EXPECT_EQ(m_Object->Rotation(), kNoRotation);
    spin.RotateHorizontally(100);
    m_Engine.Run(1.4f);
    // Shortly after a strong push the object is still 5.4 degrees off; four seconds later it faces
    // forward again.
    EXPECT_NEAR(m_Object->Forward().x, std::sin(glm::radians(-5.4f)), 1e-3);
    m_Engine.Run(4);
    EXPECT_NEAR(m_Object->Forward().x, 0, 1e-3);
}

TEST_F(BehavioursTest, ATweenRestsWhileHiddenAndGoesOnFromThere) {
    auto& bob = m_Object->Add<TweenUIAnim>();
    bob.m_Object = m_Other;
    bob.m_PlayOnStart = true;
    bob.m_EaseType = EEase::Linear;
    // Each 0.2 seconds of being shown adds 2 units. The second in between, spent hidden, must
    // neither move the object nor send it back to the start.
    for (const float height : {2.0f, 4.0f}) {
        m_Object->SetActive(true);
        m_Engine.Run(0.2f);
        m_Object->SetActive(false);
        m_Engine.Run(1);
        EXPECT_NEAR(m_Other->LocalPosition().y, height, 0.2f);
    }
}

TEST_F(BehavioursTest, TheEffectPoolHandsOutWhatIsFreeAndNeverGrows) {
    m_Object->Add<PoolingManager>().m_PoolFXDatatome.explosion = {
        "Burst", [](SceneObject& effect) { effect.Add<FollowObject>(); }};
    m_Object->SetActive(true);
    m_Engine.Run(0.2f);
    const auto take = [&] {
        return PoolingManager::ActivateObject(PoolObjectType::explosionFX, {}, kNoRotation, m_Other);
    };
    SceneObject* first = take();
    // Takes nine more after the first, which empties the pool of ten; the next call gets null, so
    // callers have to expect that.
    for (int count = 1; count < 10; ++count)
        EXPECT_TRUE(take());
    EXPECT_FALSE(take());

    PoolingManager::DeactivateObject(*first);
    // With all others in use, only the effect just given back can be handed out.
    EXPECT_EQ(take(), first);
    m_Other->SetPosition({1, 2, 3});
    m_Engine.Run(0.1f);
    // The effect follows the object passed when it was taken, so moving that object afterwards
    // takes the effect along.
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
}

} // namespace
} // namespace ff
