/*
 * Sends text commands through RunCommand and checks both the JSON answer and what the command did
 * to the game. CommandsTest replaces the shop with a small canvas whose buttons add their names to
 * m_Clicked, so the order of clicks can be read from one string. The last test opens the real shop
 * instead, because it is about how time away is counted there.
 */
#include "playtest/Commands.h"

#include "lifecycle/manager/CGameManager.h"
#include "platform/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

using testing::HasSubstr;

/// Two "Buy" buttons, and a cover that the tests lay over them.
class CommandsTest : public PlayTest {
protected:
    CommandsTest() {
        // Must be set before Game() is first called. The lambda fills m_Cover, which the tests use
        // right after the constructor.
        m_Options.buildScene = [this] {
            SceneObject& canvas = Scene::Create("Ui");
            canvas.Add<Canvas>();
            canvas.Add<Raycaster>();
            for (const auto& [name, top] : {std::pair("First", 100.f), std::pair("Second", 400.f)}) {
                // Places are in canvas units, while commands speak in pixels, here half as many.
                // First, at 100, 100 and 400 by 200, is reported as 50, 50 and 200 by 100, and the
                // centre of Second is at pixel 150, 250.
                SceneObject& buy =
                    canvas.AddChild(name, Place::TopLeft(100, top, 400, 200)).AddChild("Buy", Place::Fill());
                buy.Add<Label>().SetText(name);
                // Captures a copy of the pointer, since the loop's own binding is gone by the time
                // of a click. The literal it points to lives on.
                buy.Add<Button>().m_OnClick.Add([this, text = name] { m_Clicked += text; });
            }
            // Added last, so it lies over the buttons, but without a size it covers nothing until
            // a test gives it a place.
            m_Cover = canvas.AddChild("Cover", Place::Size(0, 0));
            m_Cover->Add<Image>().m_BlocksPointer = true;
        };
        Game().Step();
    }

    std::string Run(const std::string& line) { return RunCommand(Game(), line); }

    Handle<SceneObject> m_Cover;
    std::string m_Clicked;
};

constexpr const char* kOk = R"({"ok":true})";

TEST_F(CommandsTest, UiListsWhatCanBeSeenAndReachedFromTheTopLeft) {
    // Reaches from 350 to 650 and so hides all of Second, at 400 to 600. That is why First is the
    // only control listed.
    m_Cover->SetPlace(Place::TopBand(350, 300));
    Game().Find("First/Buy").Add<HintMarker>();
    const std::string ui = Run("ui");
    EXPECT_THAT(ui, HasSubstr(R"({"path":"Ui/First/Buy","text":"First","rect":[50,50,200,100],"overflow":false)"));
    EXPECT_THAT(ui,
                HasSubstr(R"("controls":[{"path":"Ui/First/Buy","label":"First","at":[150,100],"size":[200,100]}])"));
    EXPECT_THAT(ui, HasSubstr(R"("hint":[150,100],"keyboard":false)"));
}

TEST_F(CommandsTest, TapsReachOnlyWhatAFingerCould) {
    EXPECT_EQ(Run("tap Ui/First/Buy"), kOk);
    EXPECT_EQ(Run("tap 150 250"), kOk);
    EXPECT_THAT(Run("tap Buy"), HasSubstr("could be"));

    // Covers Second up to 400 of its 100 to 500, its centre included, so the command has to find a
    // free spot by itself.
    m_Cover->SetPlace(Place::TopLeft(0, 0, 400, 1000));
    EXPECT_EQ(Run("hold Second/Buy 1"), kOk) << "its right end is free";
    m_Cover->SetPlace(Place::Fill());
    EXPECT_THAT(Run("tap First/Buy"), HasSubstr("covered by Ui/Cover"));
    // The cover still fills the canvas, so this also shows that hidden is reported ahead of
    // covered.
    Game().Find("First").SetActive(false);
    EXPECT_THAT(Run("tap First/Buy"), HasSubstr("hidden"));
    // One click from the tap by path, one from the tap by position and one from the hold. The
    // refused taps add nothing.
    EXPECT_EQ(m_Clicked, "FirstSecondSecond");
}

TEST_F(CommandsTest, TypeReplacesTheKeyboardsTextAndConfirms) {
    // The test of bad commands sends type with no keyboard open and expects an error.
    Keyboard::Open("old", false);
    EXPECT_EQ(Run("type Café  Cards"), kOk);
    EXPECT_EQ(Keyboard::Content(), "Café  Cards");
    EXPECT_EQ(Keyboard::Status(), EKeyboardStatus::Done);
}

TEST_F(CommandsTest, TheClockMovesWithWaitingAndWithTimeAway) {
    const UtcTime start = WallClock::Now();
    Run("wait 2");
    Run("away 3600");
    EXPECT_NEAR(SecondsBetween(start, WallClock::Now()), 3602, 0.1);
}

TEST_F(CommandsTest, ADrawnWaitDrawsItsFramesAndTellsOfWaitingPictures) {
    EXPECT_THAT(Run("stats"), HasSubstr(R"("drawCalls":0)"));
    const int start = Game().Stats().frames;
    EXPECT_EQ(Run("wait 0.5 drawn"), kOk);
    // Half a second at 60 frames a second makes 30 drawn frames.
    EXPECT_EQ(Game().Stats().frames, start + 30);
    EXPECT_THAT(Run("stats"), HasSubstr(R"("drawCalls":1,)"));
    EXPECT_THAT(Run("stats"), HasSubstr(R"("picturesWaiting":0,"waitingPictures":[])"));
}

TEST_F(CommandsTest, BadCommandsAreAnsweredWithAnError) {
    for (const char* line :
         {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 soon", "wait 1 drawn 2", "tap 10",
          "drag 1 2 3 4", "pinch 0", "type hello", "network maybe", "shot /no/such/folder/x.png", "tap \xFF"})
        EXPECT_THAT(Run(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
}

/// A hidden page has paused the game; the time away said meanwhile is counted when the page shows it again.
TEST_F(PlayTest, TimeAwayWhileTheHostHasPausedCountsWhenItResumes) {
    Playtest& game = OpenShop();
    Engine& engine = game.App().TheEngine();
    engine.SetPaused(true);
    // Cleared after opening the shop, so the 3600 at the end can come only from the command. No
    // step runs in between: resuming must count it by itself.
    CGameManager::m_LastTimePassed = 0;
    EXPECT_EQ(RunCommand(game, "away 3600"), kOk);
    EXPECT_EQ(CGameManager::m_LastTimePassed, 0) << "counted while still away";
    engine.SetPaused(false);
    EXPECT_EQ(CGameManager::m_LastTimePassed, 3600);
}

} // namespace
} // namespace ff
