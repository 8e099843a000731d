/*
 * Feeds text to the on-screen keyboard sheet and ends it by either button, checking the text on
 * show and the status that is left.
 */
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace ff {
namespace {

using testing::StartsWith;

TEST_F(PlayTest, TheKeyboardSheetShowsWhatIsTypedAndEndsWithDoneOrCancel) {
    Playtest& game = OpenShop();
    Keyboard::Open("Cards", false);
    // The backspace takes the s off Cards before the rest is added.
    Input::FeedText("\bé!");
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("Field/Text"), StartsWith("Cardé!"));
    game.Tap("Keyboard/Prompt/Frame/Body/Done");
    EXPECT_EQ(Keyboard::Status(), EKeyboardStatus::Done);
    EXPECT_FALSE(game.IsVisible("Keyboard/Prompt"));

    // Opened as a secret, so each letter shows as a bullet.
    Keyboard::Open("pin", true);
    game.Wait(0.5);
    EXPECT_THAT(game.TextOf("Field/Text"), StartsWith("•••"));
    game.Tap("Keyboard/Prompt/Frame/Body/Cancel");
    EXPECT_EQ(Keyboard::Status(), EKeyboardStatus::Cancelled);
}

} // namespace
} // namespace ff
