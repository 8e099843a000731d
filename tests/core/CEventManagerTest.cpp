/*
 * Queues events, steps the engine by a frame and compares the order in which listeners were
 * reached. Listeners write their name and the event's value to one shared trace, which Frame
 * returns and empties, so "a1 b1" means that a got event 1 before b did. A listener may carry a
 * reaction that changes the queue or the listeners in the middle of a delivery. The tests at the
 * end cover when singletons are made, kept and no longer made.
 */
#include <gtest/gtest.h>

#include "core/events/CEventManager.h"
#include "support/EventSpy.h"

namespace ff {
namespace {

struct Ping : CEvent {
    explicit Ping(int value) : m_Value(value) {}
    int m_Value;
};

struct LoudPing : Ping {
    using Ping::Ping;
};

class Listener : public Component {
public:
    void OnPing(const Ping& ping) {
        m_Trace += Object().Name() + std::to_string(ping.m_Value) + " ";
        if (m_Reaction)
            std::exchange(m_Reaction, nullptr)();
    }

    static inline std::string m_Trace;
    std::function<void()> m_Reaction;

private:
    void OnActivated() override { CEventManager::ListenWhileActive(this, &Listener::OnPing); }
};

class EventBus : public testing::Test {
protected:
    std::string Frame() {
        m_Engine.Step(0.02f);
        return std::exchange(Listener::m_Trace, {});
    }
    static Listener& Make(const char* name) { return Scene::Create(name).Add<Listener>(); }

    Engine m_Engine;
};

// Ping 1 is lost although a listener appears before the frame. LoudPing 2 is lost as well, since
// listening to Ping doesn't cover the types derived from it.
TEST_F(EventBus, DropsWhatNobodyListensForWhenItIsQueued) {
    CEventManager::QueueEvent(Ping(1));
    Make("a");
    CEventManager::QueueEvent(LoudPing(2));
    EXPECT_EQ(Frame(), "");
}

TEST_F(EventBus, DeliversOnceInQueueAndRegistrationOrderWithinOneFrame) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    // Registers b a second time; the trace shows that it still gets each event once.
    CEventManager::AddListener(&b, &Listener::OnPing);
    a.m_Reaction = [&] {
        CEventManager::QueueEvent(Ping(3));
        // Switching off and on registers a anew, behind b, so events 2 and 3 reach b first. Event
        // 3 is queued during the delivery and still arrives in the same frame.
        a.SetEnabled(false);
        a.SetEnabled(true);
    };
    CEventManager::QueueEvent(Ping(1));
    CEventManager::QueueEvent(Ping(2));
    EXPECT_EQ(Frame(), "a1 b1 b2 a2 b3 a3 ");
}

TEST_F(EventBus, AHandlerRemovedMidDeliveryGetsThatRecordButOneThatIsGoneDoesNot) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    auto spy = std::make_unique<EventSpy<Ping>>();
    a.m_Reaction = [&] {
        b.Object().Destroy();
        // Frees the spy at once while event 1 is being delivered, so the bus must not call it any
        // more; b, destroyed in the same reaction, still gets event 1 but not event 2.
        spy.reset();
    };
    CEventManager::QueueEvent(Ping(1));
    CEventManager::QueueEvent(Ping(2));
    EXPECT_EQ(Frame(), "a1 b1 a2 ");
}

TEST_F(EventBus, AnEmptyBudgetDeliversOneRecordAFrame) {
    Make("a");
    CEventManager::Instance()->m_limitQueueProcessing = true;
    CEventManager::QueueEvent(Ping(1));
    CEventManager::QueueEvent(Ping(2));
    // The limit holds back the second event without dropping it, and even then one event a frame
    // gets through.
    EXPECT_EQ(Frame(), "a1 ");
    EXPECT_EQ(Frame(), "a2 ");
}

class Manager : public CSingleton<Manager> {
    void OnCreated() override { KeepFirstInstance(); }
};

TEST(Singleton, TheFirstInstanceOutlivesAReloadAndNoneIsMadeAfterQuitting) {
    // The function builds the scene again on a reload and adds a second Manager, which has to give
    // way to the first.
    Engine engine([] { Scene::Create("manager").Add<Manager>(); });
    const Manager* first = Manager::Instance();
    Scene::Reload();
    engine.Step(0);
    EXPECT_EQ(Manager::Instance().Get(), first);
    EXPECT_EQ(Scene::FindAll<Manager>().Count(), 1);

    engine.Quit();
    // Queuing would normally create the event manager; after quitting it must not leave a new
    // object behind.
    CEventManager::QueueEvent(Ping(1));
    EXPECT_FALSE(Manager::Instance());
    EXPECT_FALSE(Scene::FindObject("(singleton)CEventManager"));
}

TEST(Singleton, OneThatNothingMadeIsMadeWhereItIsFirstAskedForAndNamedAfterItsClass) {
    Engine engine([] {});
    EXPECT_FALSE(Scene::FindObject("(singleton)CEventManager"));
    CEventManager::QueueEvent(Ping(0));
    EXPECT_TRUE(Scene::FindObject("(singleton)CEventManager"));
}

} // namespace
} // namespace ff
