/*
 * Checks the text of a countdown label, ticking it by hand in one test and letting the engine run
 * it in the other. FirstTick starts a countdown and takes one second off, so the text belongs to
 * one second less than the number passed.
 */
#include "core/behaviours/TimeCountdown.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace ff {
namespace {

class Countdown : public testing::Test {
protected:
    std::string Shown() const { return m_Countdown->m_TimerText->Shown(); }
    std::string FirstTick(double startSeconds) {
        m_Countdown->StartCountdown(startSeconds);
        m_Countdown->RunTimer(1);
        return Shown();
    }

    // Declared before the engine, whose start function assigns it; the other way round, its own
    // initialisation would come later and empty it.
    Handle<TimeCountdown> m_Countdown;
    Engine m_Engine{[this] {
        SceneObject& object = Scene::Create("Countdown");
        m_Countdown = object.Add<TimeCountdown>();
        m_Countdown->m_TimerText = object.Add<Label>();
        m_Countdown->m_Prefix = "Ends";
        m_Countdown->m_Midfix = " in ";
    }};
};

TEST_F(Countdown, ShowsSecondsForGoodOnceNoHoursAreLeft) {
    // 90000 seconds are 25 hours, but whole days are left out and 1h remains.
    EXPECT_EQ(FirstTick(90'001), "Ends in 1h 0min ");
    m_Countdown->m_ShowDay = true;
    EXPECT_EQ(FirstTick(86'401), "Ends in 1d 0h 0min ");
    m_Countdown->m_ShowMinutes = false;
    EXPECT_EQ(FirstTick(3725), "Ends in 1h ");
    // 3599 seconds have no hour left, which turns the seconds on. They stay on for the next
    // countdown, so 3724 seconds now read 1h 4s.
    EXPECT_EQ(FirstTick(3600), "Ends in 59min 59s");
    EXPECT_EQ(FirstTick(3725), "Ends in 1h 4s");
}

TEST_F(Countdown, CountsByItselfOnlyWhenAskedAndStopsAtZero) {
    m_Countdown->StartCountdown(3);
    m_Engine.Run(2);
    // Two seconds have passed without a tick, since ticking by hand is the default.
    EXPECT_EQ(Shown(), "Ends : ");

    m_Countdown->m_ManualTick = false;
    m_Engine.Run(1.5f);
    EXPECT_EQ(Shown(), "Ends in 0min 2s");
    m_Engine.Run(5);
    m_Countdown->StartCountdown(0);
    EXPECT_EQ(Shown(), "Ends in 0min 0s");
}

} // namespace
} // namespace ff
