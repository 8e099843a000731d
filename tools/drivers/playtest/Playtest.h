// Plays the whole game without a window, on a simulated clock, through the same input as a finger.
//
//     Playtest game(options);
//     game.WaitForShop();
//     game.Tap("BottomBar/Restock");
//
// Points and rectangles are screen pixels from the top left. A path may be cut down to any ending of whole names that
// only one shown object has. What a player couldn't do throws a `PlaytestError`.
#pragma once

#include "app/GameApp.h"
#include "platform/Handle.h"
#include "playtest/ScreenReader.h"

#include <cstdint>
#include <memory>
#include <set>

namespace ff::host {
struct Bitmap;
class EmbeddedBackend;
class DrawingContext;
class Renderer;
} // namespace ff::host

namespace ff {

class LoadingScreen;

struct PlaytestStats {
    int frames = 0;
    int faults = 0;
    int customers = 0;
    int drawCalls = 0;
    /// Glyphs painted for the atlas since the start.
    std::int64_t glyphsPainted = 0;
    /// Pictures rasterised for the atlas since the start.
    std::int64_t picturesRasterised = 0;
    std::set<std::string> untranslated;
    /// Those that a drawing has asked for.
    std::set<std::string> missingPictures;
    /// Those that the last drawing asked for and had no time yet to draw.
    std::set<std::string> waitingPictures;
};

class Playtest {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    using FrameWrapper = std::function<void(const std::function<void()>& frame)>;

    explicit Playtest(LaunchOptions options);
    /// Without `Quit`, the game ends as if it had been killed.
    ~Playtest();

    // ---- Time

    void Wait(double seconds);
    /// The same, with each frame drawn at the window's pace, as `DrawInTime` does.
    void WaitDrawn(double seconds);
    void Step(int frames = 1);
    /// Asks before each frame. False if the time runs out.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Until the loading screen has gone; after `Reload`, that of the new scene.
    void WaitForShop();
    /// Pauses, moves the clock on, and resumes. While the game is paused already, only moves the clock.
    void Away(double seconds);
    /// From now on every frame is handed to `wrapper`, which must run it once.
    void WrapFrames(FrameWrapper wrapper) { m_FrameWrapper = std::move(wrapper); }
    /// From now on every frame is drawn as the window does, as `DrawInTime` draws it.
    void DrawEveryFrame() { m_DrawsEveryFrame = true; }

    // ---- Fingers and keys

    void Tap(std::string_view path);
    void Tap(Vec2 point);
    /// Waits for the control to come within reach first.
    void TapWhenReady(std::string_view path, double seconds = 10);
    void Hold(std::string_view path, double seconds);
    void Hold(Vec2 point, double seconds);
    /// A further finger, which stays down through whatever comes before `Lift`.
    void Press(Vec2 point);
    void Lift();
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
    /// Above 1 the fingers part.
    void Pinch(float factor);
    /// Drags the list that holds a control until the control can be tapped.
    void Scroll(std::string_view path);
    void Back();
    /// Fills the open keyboard and confirms.
    void Type(std::string_view text);

    // ---- Looking

    UiSnapshot Ui() { return m_Reader.Read(); }
    /// The point that the tutorial asks to have tapped. Much cheaper than `Ui`.
    std::optional<Vec2> Hint() const { return ScreenReader::Hint(); }
    /// Shown, not faded out, and at least partly inside the screen and its list. Something may cover it.
    bool IsVisible(std::string_view path) const;
    bool CanTap(std::string_view path) const;
    /// What the shown labels at and below an object read, joined by blanks.
    std::string TextOf(std::string_view path) const;
    /// Whether a visible label contains this.
    bool Shows(std::string_view text) const;
    /// A shown object.
    SceneObject& Find(std::string_view path) const { return ScreenReader::Find(path); }
    /// Draws a frame with the real renderer, and waits until it is done.
    host::Bitmap Draw();
    /// The same at the window's pace: pictures that there is no time to rasterise are left to later frames.
    host::Bitmap DrawInTime();
    void Shot(const std::filesystem::path& file);
    /// One more drawing at the window's pace, saved as it is.
    void ShotInTime(const std::filesystem::path& file);
    PlaytestStats Stats() const;
    /// The renderer of the drawings above, made when first asked for.
    host::Renderer& TheRenderer();

    // ---- The game and its surroundings

    /// Asks for the scene to be reloaded, as a restart does. The game takes about a second to do it.
    void Reload();
    /// Marks the tutorial as finished and names the shop, as soon as the save has loaded. A tutorial that is on the
    /// screen already costs a reload.
    void SkipTutorial();
    void SetNetwork(bool isOn);
    /// From now on, so many percent of the backend's answers are errors or empty, and so many come seconds late.
    void SpoilAnswers(int failingPercent, int latePercent);
    /// As the player would, so the game saves.
    void Quit();
    bool HasQuit() const { return m_HasQuit; }
    GameApp& App() { return m_App; }
    host::EmbeddedBackend& Backend();

private:
    void RequireRunning() const;
    Vec2 PointThatHits(std::string_view path) const;
    /// Moves fingers evenly along their strokes, and keeps them still for `restFrames` before they lift.
    void Stroke(const std::vector<std::pair<Vec2, Vec2>>& strokes, int frames, int restFrames = 0);

    GameApp m_App;
    Engine& m_Engine;
    host::TextShaper m_Shaper;
    ScreenReader m_Reader{m_Shaper};
    std::unique_ptr<host::DrawingContext> m_Context;
    std::unique_ptr<host::Renderer> m_Renderer;
    /// Of the scene that was asked to reload; it reads as empty once that has happened.
    Handle<LoadingScreen> m_OutgoingScreen;
    std::optional<Vec2> m_PressedPoint;
    FrameWrapper m_FrameWrapper = [](const std::function<void()>& frame) { frame(); };
    bool m_SkipsTutorial = false;
    bool m_DrawsEveryFrame = false;
    bool m_HasQuit = false;
};

} // namespace ff
