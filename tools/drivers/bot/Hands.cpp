/*
 * Finds buttons by the end of their path and taps them, with a pause after each tap. The other
 * moves rest on one look for a reachable button: a plain tap repeats it for some seconds, while
 * lists and the floor are first moved to bring the control into view. Prompts are answered one at
 * a time until none is left, and the way back to the floor clears them before each step. Every
 * loop has a limit, and most end in a PlaytestError when it is passed.
 */
#include "bot/Hands.h"

#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <fmt/format.h>

namespace ff::bot {
namespace {

constexpr double kSecondsBetweenTaps = 0.3;
// Tap measures this in rounds of 0.3 seconds, so it gives up at the fifteenth failed try. The time
// that the taps on prompts take isn't counted.
constexpr double kPatienceSeconds = 4;
/// Taps after which the bot takes itself to be stuck.
constexpr int kMostTaps = 200;

/// What leads on from a prompt that the back key does not answer, or answers worse.
constexpr std::string_view kAnswers[] = {"Fanfare/Continue", "Dialog/Box/Next", "NewRoom/Frame/Body/Open", "Body/Ok",
                                         "Reward/Collect",   "Stage/Skip",      "Frame/Body/Next"};

/// Prompts that come up of themselves once the player is free, and may cover what the bot was about to tap.
constexpr std::string_view kUnbidden[] = {"RateGame/Prompt/Frame/Close"};

bool EndsWith(const SceneObject& object, std::string_view ending) {
    // The name test is quick and also demands a whole last part: "Close" does not match a control
    // named "ForceClose", though that path ends the same way.
    return ending.ends_with(object.Name()) && object.Path().ends_with(ending);
}

Vec2 ScreenMiddle() {
    return Display::Size() / 2.f;
}

std::string WhatIsInReach(Playtest& game) {
    std::string paths = "; within reach:";
    for (const UiSnapshot::Control& control : game.Ui().controls)
        paths += ' ' + control.path;
    return paths;
}

} // namespace

SceneObject* Hands::Reachable(std::string_view ending) const {
    // Being awake isn't enough, as something may cover the button: there must be a point at which
    // a tap would hit it. Of several matches the first one wins.
    for (Button* button : Button::AllAwake())
        if (EndsWith(button->Object(), ending) && ScreenReader::PointThatHits(*button))
            return &button->Object();
    return nullptr;
}

void Hands::Pause() {
    m_Game.Wait(kSecondsBetweenTaps);
}

bool Hands::TapIfThere(std::string_view ending) {
    const SceneObject* control = Reachable(ending);
    if (!control)
        return false;
    m_Game.TapWhenReady(control->Path(), kPatienceSeconds);
    Pause();
    return true;
}

void Hands::Tap(std::string_view ending) {
    for (double waited = 0; !TapIfThere(ending); waited += kSecondsBetweenTaps) {
        if (waited > kPatienceSeconds)
            throw PlaytestError(fmt::format("can't reach {}", ending));
        // A prompt that was closed has already brought its own pause, so the next try follows at
        // once.
        if (std::ranges::none_of(kUnbidden, [this](std::string_view prompt) { return TapIfThere(prompt); }))
            Pause();
    }
}

void Hands::TapInList(const SceneObject& control) {
    // The full path serves as the ending, so a control of the same name in another row can't be
    // tapped by mistake.
    const std::string path = control.Path();
    m_Game.Scroll(path);
    Tap(path);
}

void Hands::TapOnFloor(const SceneObject& thing) {
    constexpr int kMostDrags = 20;
    const Vec2 middle = ScreenMiddle();
    for (int drag = 0; drag < kMostDrags && !Reachable(thing.Path()); ++drag) {
        // The drag runs through the middle and is as long as the thing is far from it: 200 to the
        // right gives a drag from 100 right to 100 left. Each half is held to a third of the way
        // to the edge, so far things take several drags.
        const Vec2 away = ScreenReader::Flipped(Pointer::ScreenBounds(thing).Center()) - middle;
        const Vec2 half = glm::clamp(away / 2.f, -middle / 3.f, middle / 3.f);
        m_Game.Drag(middle + half, middle - half);
        m_Game.Wait(1);
    }
    Tap(thing.Path());
}

void Hands::TapAside() {
    // With the middle as half the screen, this is 1% of the width and 82.5% of the height.
    m_Game.Tap(ScreenMiddle() * Vec2(0.02f, 1.65f));
    Pause();
}

bool Hands::AnswerOnePrompt() {
    // Stops at the first answer that could be tapped, so one call makes one tap, and the order of
    // kAnswers decides between two.
    if (std::ranges::any_of(kAnswers, [this](std::string_view answer) { return TapIfThere(answer); }))
        return true;
    if (!m_Game.IsVisible("PackReveal/Stage") && !m_Game.IsVisible("GhostReveal/Stage"))
        return false;
    TapAside();
    return true;
}

void Hands::ClearPrompts() {
    for (int taps = 0; AnswerOnePrompt(); ++taps)
        if (taps > kMostTaps)
            throw PlaytestError("the prompts never end" + WhatIsInReach(m_Game));
}

void Hands::GoToFloor() {
    for (int taps = 0; taps < kMostTaps; ++taps) {
        ClearPrompts();
        // Both are needed: the slider must be free and the bottom bar uncovered.
        if (GameInstance::m_CanDragMainMenuSlider && Reachable("BottomBar/Restock"))
            return;
        // The back key is pressed only where there is no close button and the slider is held. With
        // the slider free, it just waits for the bar.
        if (!TapIfThere("Close") && !GameInstance::m_CanDragMainMenuSlider)
            m_Game.Back();
        Pause();
    }
    throw PlaytestError("there is no way back to the floor" + WhatIsInReach(m_Game));
}

void Hands::FollowTutorial() {
    constexpr double kReadingSeconds = 1.5;
    for (int taps = 0; !CPlayerData::m_HasFinishedTutorial; ++taps) {
        if (taps > kMostTaps)
            throw PlaytestError("the tutorial never ends" + WhatIsInReach(m_Game));
        m_Game.Wait(kReadingSeconds);
        // The keyboard comes before the hint, since the name has to be typed before the guide can
        // go on. A round with neither is only a wait, but counts towards the limit.
        const UiSnapshot ui = m_Game.Ui();
        if (ui.isKeyboardOpen)
            m_Game.Type("Card Corner");
        else if (ui.hint)
            m_Game.Tap(*ui.hint);
    }
}

} // namespace ff::bot
