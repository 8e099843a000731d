/*
 * Turns random choices into playtest commands, which go through Do: it writes each to the script,
 * runs it and throws if it is refused. Act takes one action from a weighted table, after it has
 * seen to a finger still held down, to bad weather that has run out and to an open keyboard. Taps
 * and presses on controls choose among buttons that can be hit, with a count of touches by path
 * steering them to neglected ones. Chance comes from the one seeded stream, so an added or removed
 * draw changes all that follows it.
 */
#include "monkey/Monkey.h"

#include "platform/Application.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pointer.h"
#include "playtest/Commands.h"
#include "playtest/Playtest.h"

#include <array>
#include <fmt/format.h>
#include <ostream>

namespace ff {
namespace {

// More would draw the monkey harder to the least touched controls, and 1 would make the choice
// purely random.
constexpr std::size_t kControlsCompared = 3;
constexpr int kLongestFoulWeather = 120; ///< Actions.
// Of the taps that would land on a button that ends the game, 5 in 100 go through.
constexpr int kQuitPercent = 5;
/// A launch's first drawing costs as much as hundreds of other actions.
constexpr int kDrawPercent = 15;

/// Seconds: around the thresholds of a minute, the away cap, a day and a month, and a clock that was set back.
constexpr std::array kAbsences{59, 61, 300, 3'600, 20'000, 90'000, 700'000, 2'800'000, -90, -90'000};
constexpr std::array kTypedTexts{"",
                                 " ",
                                 "Cards",
                                 "7",
                                 "-1",
                                 "a@b.cd",
                                 "{0} %s <b>XXX",
                                 "_,\"'\\;--",

                                 "店🃏مرحبا",
                                 "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

template <class Items>
auto Pick(RandomStream& luck, const Items& items) {
    // Range leaves out its upper bound, so the size itself is never drawn. The items must not be
    // empty.
    return items[static_cast<std::size_t>(luck.Range(0, static_cast<int>(items.size())))];
}

} // namespace

Monkey::Monkey(Playtest& game, std::uint64_t seed, std::ostream* script)
    : m_Game(game), m_Luck(seed), m_Script(script) {}

void Monkey::Do(const std::string& command) {
    if (m_Game.HasQuit())
        return;
    // Written and flushed before the command runs, so a command that brings the process down is
    // still the script's last line.
    if (m_Script)
        *m_Script << command << std::endl;
    const std::string answer = RunCommand(m_Game, command);
    // A command that makes the game quit may give another answer, and that is no refusal.
    if (!answer.starts_with(R"({"ok":true)") && !m_Game.HasQuit())
        throw PlaytestError(command + ": " + answer);
}

void Monkey::Act() {
    struct Habit {
        int perThousand;
        void (Monkey::*act)();
    };
    // The shares must add up to 1000. With less, some draws would pass the whole table and do
    // nothing.
    static constexpr Habit kHabits[] = {
        {590, &Monkey::TapControl},  {40, &Monkey::TapTwice}, {70, &Monkey::TapAnywhere}, {25, &Monkey::HoldControl},
        {20, &Monkey::PressControl}, {100, &Monkey::Drag},    {15, &Monkey::Pinch},       {40, &Monkey::Back},
        {75, &Monkey::Wait},         {8, &Monkey::Pause},     {7, &Monkey::GoAway},       {3, &Monkey::Reload},
        {6, &Monkey::ChangeWeather}, {1, &Monkey::Draw},
    };

    if (m_IsFingerDown && Chance(50))
        LiftFinger();
    // Counts down once for each action and mends the weather on reaching zero. Zero also means
    // that no change is pending.
    if (m_ActionsUntilFairWeather > 0 && --m_ActionsUntilFairWeather == 0) {
        Do("network on");
        Do("answers 0 0");
    }
    if (Keyboard::IsVisible() && Chance(50))
        return Type();
    int draw = m_Luck.Range(0, 1000);
    // A draw of 640 leaves 50 after TapControl's 590 and 10 after TapTwice's 40, then falls below
    // zero at TapAnywhere's 70, which is taken.
    for (const Habit& habit : kHabits)
        if ((draw -= habit.perThousand) < 0)
            return (this->*habit.act)();
}

void Monkey::ChangeWeather() {
    // Lasts 1 to 119 actions. A new change before then replaces the count, so the weather mends
    // only once.
    m_ActionsUntilFairWeather = m_Luck.Range(1, kLongestFoulWeather);
    Do(Chance(30) ? "network off" : "network on");
    const int failing = Pick(m_Luck, std::array{0, 10, 50});
    Do(fmt::format("answers {} {}", failing, Pick(m_Luck, std::array{0, 30, 100})));
}

// ---- Fingers

void Monkey::TapControl() {
    if (const auto control = ChooseControl())
        TapAt(control->at);
    else
        Wait();
    // Mostly it taps on at once, into whatever is still sliding in or out.
    if (Chance(25))
        Do("wait 0.25");
}

void Monkey::TapTwice() {
    if (const auto control = ChooseControl()) {
        // Both taps go to the same point with no wait between them, so the second meets whatever
        // the first has put there.
        TapAt(control->at);
        TapAt(control->at);
    }
}

void Monkey::TapAnywhere() {
    TapAt(AnyPoint());
}

void Monkey::HoldControl() {
    // If nothing could be pressed, this is just a wait, and LiftFinger sends nothing.
    PressControl();
    Do(fmt::format("wait {:.2f}", m_Luck.Range(0.2f, 2.5f)));
    LiftFinger();
}

/// The finger stays down through the next actions.
void Monkey::PressControl() {
    // Lifts an earlier finger first, so two presses never follow each other without a lift.
    LiftFinger();
    if (const auto control = ChooseControl(); control && !LeadsToQuit(control->path)) {
        Do(fmt::format("press {} {}", control->at.x, control->at.y));
        m_IsFingerDown = true;
    }
}

void Monkey::LiftFinger() {
    // Sends a lift only if a press went before, so it may be called at any time.
    if (std::exchange(m_IsFingerDown, false))
        Do("lift");
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Do(fmt::format("drag {} {} {} {} {:.2f}", from.x, from.y, to.x, to.y, m_Luck.Range(0.02f, 0.3f)));
}

void Monkey::Pinch() {
    Do(fmt::format("pinch {:.2f}", m_Luck.Range(0.2f, 2.5f)));
}

void Monkey::TapAt(Vec2 point) {
    // Commands and the pointer count the screen's height from opposite ends. The point is in the
    // commands' terms here, so it is flipped back to ask what it would hit.
    const Button* button = Pointer::ButtonAt(ScreenReader::Flipped(point));
    const std::string path = button ? button->Object().Path() : "";
    // A launch that quits at its first chance would never get far.
    if (LeadsToQuit(path) && !Chance(kQuitPercent))
        return;
    // The path is only for whoever reads the script.
    Do(fmt::format("tap {} {} {}", point.x, point.y, path));
}

bool Monkey::LeadsToQuit(const std::string& path) {
    return path.ends_with("/Quit") || path.ends_with("/DeleteAccount");
}

Vec2 Monkey::AnyPoint() {
    return Vec2{m_Luck.Range(0, Display::Width()), m_Luck.Range(0, Display::Height())};
}

std::vector<Monkey::Control> Monkey::ReachableControls(std::size_t most) {
    std::vector<Button*> buttons = Button::AllAwake();
    std::vector<Control> controls;
    while (!buttons.empty() && controls.size() < most) {
        // Moves a random button to the end and takes it off there, so none is drawn twice and the
        // rest needn't shift. Buttons without a point that hits them don't count towards `most`.
        std::swap(buttons[static_cast<std::size_t>(m_Luck.Range(0, static_cast<int>(buttons.size())))], buttons.back());
        const Button& button = *buttons.back();
        buttons.pop_back();
        if (const std::optional<Vec2> point = ScreenReader::PointThatHits(button))
            controls.push_back({button.Object().Path(), ScreenReader::Flipped(*point)});
    }
    return controls;
}

std::optional<Monkey::Control> Monkey::ChooseControl() {
    const std::vector<Control> controls = ReachableControls(kControlsCompared);
    if (controls.empty())
        return std::nullopt;
    // A path seen for the first time counts as 0 touches. Of equals the first wins, and that is
    // random too, as the list comes in random order.
    const Control& chosen =
        *std::ranges::min_element(controls, {}, [this](const Control& control) { return m_Touches[control.path]; });
    ++m_Touches[chosen.path];
    return chosen;
}

// ---- Keys, time and the rest

void Monkey::Back() {
    Do("back");
}

void Monkey::Type() {
    Do(fmt::format("type {}", Pick(m_Luck, kTypedTexts)));
}

void Monkey::Wait() {
    // One wait in twenty may last up to 15 seconds, the others stay below one.
    Do(fmt::format("wait {:.2f}", m_Luck.Range(0.05f, Chance(5) ? 15.f : 1.f)));
}

void Monkey::Pause() {
    Do(fmt::format("away {}", m_Luck.Range(0, 20)));
}

void Monkey::GoAway() {
    Do(fmt::format("away {}", Pick(m_Luck, kAbsences)));
}

void Monkey::Reload() {
    Do("reload");
}

void Monkey::Draw() {
    // With a share of 1 in 1000 for Draw, a real drawing comes about once in 6,700 draws from the
    // table.
    if (Chance(kDrawPercent))
        Do("draw");
    else
        Wait();
}

} // namespace ff
