/*
 * Plays the game from code: it feeds touches, keys and text to the input, runs frames of a
 * simulated clock, and reads the screen to find controls. Simulated play goes through Step, which
 * also finishes a skipped tutorial, notices a quit and draws if asked. Gestures are built on
 * Stroke, which spreads touches over frames. Callers give points with y running down, and these
 * are flipped for the input. A renderer is made only when something is first drawn.
 */
#include "playtest/Playtest.h"

#include "core/state/CPlayerData.h"
#include "host/backend/BackendServices.h"
#include "host/backend/HttpClient.h"
#include "host/render/DrawingContext.h"
#include "host/render/Renderer.h"
#include "lifecycle/manager/CGameManager.h"
#include "lifecycle/tutorial/TutorialSubGroup.h"
#include "platform/Engine.h"
#include "platform/Numeric.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pointer.h"

#include <thread>

namespace ff {
namespace {

constexpr double kTapSeconds = 0.05;
constexpr int kFramesToReact = 2;  ///< One for the input to arrive, one for the events that it queues.
constexpr int kPressingFinger = 2; ///< Strokes use the two before it.
constexpr int kPinchFrames = 20;
constexpr float kWidestPinch = 0.7f; ///< Of the screen's width.
constexpr int kScrollFrames = 15;
constexpr int kMostScrollStrokes = 100;

// At 60 frames a second: 0.05 seconds are 3 frames and half a second is 30. Less than half a frame
// becomes none.
int FramesIn(double seconds) {
    return RoundToInt(seconds * 60);
}

/// A run goes by a simulated clock, even if it starts at the real time. It starts on a whole second, or
/// the same commands would now and then see one second more of time away.
LaunchOptions ForPlaytest(LaunchOptions options) {
    options.clock = options.clock.value_or(std::chrono::floor<std::chrono::seconds>(WallClock::Now()));
    options.deviceKind = options.deviceKind.value_or(EDeviceKind::Android);
    Display::Resize(options.screenSize.x, options.screenSize.y);
    return options;
}

/// The object's own button, or the only one shown below it.
const Button* ButtonOf(SceneObject& object) {
    if (const Button* own = object.Get<Button>())
        return own;
    // Hidden buttons are dropped before the count. With two or more left, the choice would be a
    // guess, so there is none.
    auto below = object.GetAllBelow<Button>();
    std::erase_if(below, [](const Handle<Button>& button) { return !button->IsAwake(); });
    return below.Count() == 1 ? below[0].Get() : nullptr;
}

// The search starts at the parent, so an object that clips its own content does not count as the
// list around itself. The nearest one above wins.
const SceneObject& ListAround(const SceneObject& object) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        if (above->Get<Clip>())
            return *above;
    throw PlaytestError(object.Path() + " is not in a list");
}

void MarkTutorialFinished() {
    CPlayerData::m_TutorialIndex = tutorial::kFinished;
    CPlayerData::m_TutorialSubgroupIndex = 0;
    CPlayerData::m_HasFinishedTutorial = true;
    // Only a shop without a name gets one, so a name that was set before is kept.
    if (CPlayerData::PlayerName() == CPlayerData::kUnnamedShop)
        CPlayerData::SetPlayerName("Card Corner");
}

} // namespace

Playtest::Playtest(LaunchOptions options) : m_App(ForPlaytest(std::move(options))), m_Engine(m_App.Start()) {
    Input::SetTouchSupported(Application::IsMobile());
}

Playtest::~Playtest() = default;

void Playtest::RequireRunning() const {
    if (m_HasQuit)
        throw PlaytestError("the game has quit");
}

// Stops early when the game quits on the way. A later call then throws, while a quit during these
// frames is no error.
void Playtest::Step(int frames) {
    RequireRunning();
    for (int frame = 0; frame < frames && !m_HasQuit; ++frame) {
        m_FrameWrapper([this] { m_Engine.Step(kFrameSeconds); });
#ifndef __EMSCRIPTEN__
        // A server answers in real time: while a call is out, a frame lasts as long as a player's would, so that
        // the game's waits for it, counted in frames, are as long as on a device. A page's answers come between
        // its frames, which take real time already.
        if (m_App.Backend().Embedded() == nullptr && m_App.Http().InFlight() > 0)
            std::this_thread::sleep_for(std::chrono::duration<float>(kFrameSeconds));
#endif
        // The order of the two tests matters: the flag is cleared only once the save is in. Marked
        // sooner, the tutorial's state would be overwritten by the load.
        if (CGameManager::m_InitLoaded && std::exchange(m_SkipsTutorial, false))
            MarkTutorialFinished();
        if (Application::IsQuitRequested())
            Quit();
        else if (m_DrawsEveryFrame)
            DrawInTime();
    }
}

void Playtest::Wait(double seconds) {
    Step(FramesIn(seconds));
}

// Puts the former setting back, so a caller that already draws every frame goes on doing so.
void Playtest::WaitDrawn(double seconds) {
    const bool drewEveryFrame = std::exchange(m_DrawsEveryFrame, true);
    Wait(seconds);
    m_DrawsEveryFrame = drewEveryFrame;
}

// The condition is tested before the first frame, so one that already holds costs no time. A limit
// of 2 frames gives three tests with two steps between them.
bool Playtest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int frames = FramesIn(seconds); !condition(); Step())
        if (frames-- <= 0)
            return false;
    return true;
}

void Playtest::Away(double seconds) {
    RequireRunning();
    // The host that paused the game (a hidden page) resumes it when the player comes back.
    if (m_Engine.IsPaused())
        return WallClock::Skip(seconds);
    // The clock jumps while the engine is paused, so the game meets the gap on resuming and not in
    // the middle of play.
    m_Engine.SetPaused(true);
    WallClock::Skip(seconds);
    m_Engine.SetPaused(false);
    Step(kFramesToReact);
}

// The flag goes up before the reload, so that Step can act on it in the frames that follow.
// Without a tutorial on show, nothing runs here and the work waits for the first frame with a
// loaded save.
void Playtest::SkipTutorial() {
    m_SkipsTutorial = true;
    if (TutorialSubGroup::Showing()) {
        Reload();
        WaitForShop();
    }
}

void Playtest::Quit() {
    // The exchange lets the app quit once, however often this is called; Step calls it too.
    if (!std::exchange(m_HasQuit, true))
        m_App.Quit();
}

// Fingers are numbered from 0 in the order of the strokes and move together. The touch goes down
// in one frame, moves for `frames`, rests for `restFrames` and lifts at the end point. With 0
// frames there is no move, and so no division by zero.
void Playtest::Stroke(const std::vector<std::pair<Vec2, Vec2>>& strokes, int frames, int restFrames) {
    const auto eachFinger = [&](float share, const auto& feed) {
        for (int finger = 0; const auto& [from, to] : strokes)
            feed(finger++, ScreenReader::Flipped(Lerp(from, to, share)));
    };
    eachFinger(0, [](int finger, Vec2 point) { Input::FeedTouchDown(finger, point); });
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        eachFinger(static_cast<float>(frame) / static_cast<float>(frames),
                   [](int finger, Vec2 point) { Input::FeedTouchMove(finger, point); });
        Step();
    }
    Step(restFrames);
    eachFinger(1, Input::FeedTouchUp);
    Step(kFramesToReact);
}

Vec2 Playtest::PointThatHits(std::string_view path) const {
    SceneObject& object = Find(path);
    const Button* button = ButtonOf(object);
    if (!button)
        throw PlaytestError(object.Path() + " is not a control");
    // The reasons for a failure are looked into only after no point was found, from the plainest
    // to the least.
    if (const auto point = ScreenReader::PointThatHits(*button))
        return ScreenReader::Flipped(*point);

    const auto bounds = ScreenReader::VisibleBounds(button->Object());
    if (!bounds)
        throw PlaytestError(object.Path() + " is out of view");
    // Something else at the centre is named as the cover. If nothing is there, or the button
    // itself is, the control must be refusing touches.
    const SceneObject* cover = Pointer::ObjectAt(bounds->Center());
    const bool isCovered = cover && cover != &button->Object();
    throw PlaytestError(object.Path() + (isCovered ? " is covered by " + cover->Path() : " is switched off"));
}

void Playtest::Tap(std::string_view path) {
    Hold(path, kTapSeconds);
}

void Playtest::Tap(Vec2 point) {
    Hold(point, kTapSeconds);
}

void Playtest::TapWhenReady(std::string_view path, double seconds) {
    // A control that is still sliding in would leave the finger behind.
    std::optional<Vec2> last;
    (void)WaitUntil(
        [&] {
            const auto point = CanTap(path) ? std::optional(PointThatHits(path)) : std::nullopt;
            // Ready means the same point in two tests running, with a frame between them. The last
            // part is needed because two missing points are equal as well.
            return std::exchange(last, point) == point && point;
        },
        seconds);
    // A timeout is not reported above, since this throws with the actual reason if the control
    // still can't be tapped.
    Tap(path);
}

void Playtest::Hold(std::string_view path, double seconds) {
    Hold(PointThatHits(path), seconds);
}

void Playtest::Hold(Vec2 point, double seconds) {
    // The frame of the touch going down counts as part of the time: a tap of 3 frames rests for 2.
    // Zero seconds gives a rest of -1, for which Step runs no frame.
    Stroke({{point, point}}, 0, FramesIn(seconds) - 1);
}

// The finger stays down while other calls run, until Lift. The point is kept already flipped, so
// Lift passes it on as it is.
void Playtest::Press(Vec2 point) {
    if (m_PressedPoint)
        throw PlaytestError("the finger is down already");
    m_PressedPoint = ScreenReader::Flipped(point);
    Input::FeedTouchDown(kPressingFinger, *m_PressedPoint);
    Step();
}

void Playtest::Lift() {
    if (!m_PressedPoint)
        throw PlaytestError("no finger is down");
    Input::FeedTouchUp(kPressingFinger, *std::exchange(m_PressedPoint, std::nullopt));
    Step(kFramesToReact);
}

void Playtest::Drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame of movement, or a drag of no length in time would never reach its end.
    Stroke({{from, to}}, std::max(1, FramesIn(seconds)));
}

void Playtest::Pinch(float factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor > 0))
        throw PlaytestError("a pinch's factor must be above 0");
    const Vec2 center = Display::Size() / 2.f;
    // Keeps the wider end of the pinch at 0.7 of the width. On a screen 1000 wide, a factor of 2
    // moves each finger from 175 to 350 from the centre, and a factor of 0.5 from 350 to 175.
    const Vec2 start{center.x * kWidestPinch / std::max(factor, 1.f), 0};
    // A pinch needs touch even where the device has none, so it is on for the stroke and then goes
    // back to what the device has.
    Input::SetTouchSupported(true);
    Stroke({{center - start, center - start * factor}, {center + start, center + start * factor}}, kPinchFrames);
    Input::SetTouchSupported(Application::IsMobile());
}

void Playtest::Scroll(std::string_view path) {
    const Handle<SceneObject> target = Find(path);
    std::optional<float> lastDistance;
    for (int stroke = 0; stroke < kMostScrollStrokes; ++stroke) {
        const Rect list = ScreenReader::VisibleBounds(ListAround(*target)).value_or(Rect{});
        const Rect bounds = Pointer::ScreenBounds(*target);
        const float distance = bounds.Center().y - list.Center().y;
        const bool isWhole = bounds.min.y >= list.min.y && bounds.max.y <= list.max.y;
        // A target that moved by less than a pixel since the last stroke means that the list is at
        // its end.
        if (isWhole || (lastDistance && std::abs(distance - *lastDistance) < 1))
            break;
        lastDistance = distance;
        // The finger rests before it lifts, so that the list isn't flung.
        const float reach = list.Size().y * 0.35f;
        // Half the way lies on either side of the list's middle, so the finger travels the whole
        // distance, up to 0.7 of the list's height. In a list 400 high, a distance of 100 is done
        // in one stroke, while one of 500 starts with 280.
        const Vec2 half{0, Clamp(distance / 2, -reach, reach)};
        const Vec2 middle = ScreenReader::Flipped(list.Center());
        Stroke({{middle - half, middle + half}}, kScrollFrames, kScrollFrames);
        Wait(0.5);
    }
    // A part in view is enough here, as a target taller than its list can never be whole.
    if (!IsVisible(path))
        throw PlaytestError(target->Path() + " can't be scrolled into view");
}

void Playtest::Back() {
    // Press and release get frames of their own, so that the game can see the key down.
    Input::FeedKey(EKey::Back, true);
    Step();
    Input::FeedKey(EKey::Back, false);
    Step(kFramesToReact);
}

void Playtest::Type(std::string_view text) {
    if (!Keyboard::IsVisible())
        throw PlaytestError("no keyboard is open");
    // Cleared first, so the text replaces what was there. The newline ends the entry as the Enter
    // key would.
    Keyboard::SetContent("");
    Input::FeedText(std::string(text) + '\n');
    Step(kFramesToReact + 1);
}

bool Playtest::IsVisible(std::string_view path) const {
    const SceneObject* object = ScreenReader::TryFind(path);
    return object && ScreenReader::VisibleBounds(*object);
}

// Asks what PointThatHits asks, but answers false where that throws, so it can be polled.
bool Playtest::CanTap(std::string_view path) const {
    SceneObject* object = ScreenReader::TryFind(path);
    const Button* button = object ? ButtonOf(*object) : nullptr;
    return button && ScreenReader::PointThatHits(*button);
}

std::string Playtest::TextOf(std::string_view path) const {
    return ScreenReader::TextBelow(Find(path));
}

bool Playtest::Shows(std::string_view text) const {
    return std::ranges::any_of(ScreenReader::VisibleLabels(),
                               [&](const Label* label) { return label->Shown().find(text) != std::string::npos; });
}

// Made at the first drawing, so a run that never draws needs no drawing context. The context is
// opened before the renderer is built.
host::Renderer& Playtest::TheRenderer() {
    if (!m_Renderer) {
        m_Context = host::OpenDrawingContext();
        m_Renderer = std::make_unique<host::Renderer>(m_Shaper);
    }
    return *m_Renderer;
}

host::Bitmap Playtest::Draw() {
    TheRenderer().Draw();
    return m_Renderer->ReadPixels();
}

host::Bitmap Playtest::DrawInTime() {
    TheRenderer().DrawInTime();
    return m_Renderer->ReadPixels();
}

void Playtest::Shot(const std::filesystem::path& file) {
    // The second drawing has every sprite at rest, and so at its sharpest.
    Draw();
    Draw().SavePng(file);
}

void Playtest::ShotInTime(const std::filesystem::path& file) {
    DrawInTime().SavePng(file);
}

} // namespace ff
