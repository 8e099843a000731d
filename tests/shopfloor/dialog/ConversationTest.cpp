/*
 * Taps through a conversation box while the fixture, as its owner, notes the callbacks as words in
 * one string. Say fills the list before showing the box, and the end callback may call it again
 * from inside.
 */
#include "shopfloor/dialog/Conversation.h"

#include "scene/kit/DialogBox.h"
#include "support/ManagersTest.h"

namespace ff {
namespace {

class ConversationTest : public ManagersTest, public IConversation {
protected:
    ConversationTest() { m_Box.Init(this); }

    void AtLastMessageIndex() override { m_Calls += "last "; }
    void OnConversationOver() override {
        m_Calls += "over ";
        // The exchange empties the sequel before Say runs, so a later end does not start it again.
        if (!m_Sequel.empty())
            Say(std::exchange(m_Sequel, {}));
    }
    void Say(List<std::string> messages) {
        m_Box.SetMessageList(std::move(messages));
        m_Box.SetConversationVisible(true);
    }

    Conversation& m_Box = scene::AddDialogBox(Scene::Create("Owner"), "portraits/guide", "").conversation;
    List<std::string> m_Sequel;
    std::string m_Calls;
};

TEST_F(ConversationTest, TellsItsOwnerOfTheLastMessageAndOfTheTapPastIt) {
    Say({"One", "Two"});
    EXPECT_EQ(m_Box.m_Text->Shown(), "One");
    EXPECT_EQ(m_Calls, "");
    m_Box.OnPress();
    EXPECT_EQ(m_Box.m_Text->Shown(), "Two");
    EXPECT_EQ(m_Calls, "last ");

    m_Box.SetEnablePress(false);
    m_Box.OnPress();
    EXPECT_EQ(m_Calls, "last ");
    m_Box.SetEnablePress(true);
    m_Box.OnPress();
    // The two presses add a single "over" between them.
    m_Box.OnPress();
    EXPECT_EQ(m_Calls, "last over ");
}

TEST_F(ConversationTest, AnOwnerMayAnswerTheEndWithTheNextList) {
    m_Sequel = {"More", "And more"};
    // An empty list is over at once, with no "last" before it.
    Say({});
    EXPECT_EQ(m_Calls, "over ");
    m_Box.OnPress();
    EXPECT_EQ(m_Box.m_Text->Shown(), "And more");
}

} // namespace
} // namespace ff
