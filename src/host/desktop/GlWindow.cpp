/*
 * Opens SDL windows that carry an OpenGL ES 3 context, either visible on the desktop or hidden on
 * SDL's offscreen driver. Both factories set their hints or driver first, then start SDL's video
 * subsystem, and only then let `Create` make the window and its context. The half-built object
 * already sits in a unique_ptr, so a throw from any step runs the destructor, which copes with a
 * missing window or context.
 */
#include "host/desktop/GlWindow.h"

#include "host/render/Bitmap.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace ff::host {
namespace {

constexpr glm::ivec2 kMinimumSize{270, 480};
constexpr float kDesktopShare = 0.92f; ///< Leaves room for the title bar.

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Asked first, as the display libraries print complaints of their own when they are tried in vain.
bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsDriverInvisible() {
    // SDL returns null here until the video subsystem is up, and a string_view can't be built from
    // null, so call this only after SDL_InitSubSystem has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 FitOnDesktop(glm::ivec2 size) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y <= desktop.h * kDesktopShare)
        return size;
    // Both sides shrink by one factor, which keeps the shape. With 1000 usable rows the limit is
    // 920, so 1035 x 1840 is halved to 517 x 920, the fraction being cut off.
    return glm::ivec2(glm::vec2(size) * (desktop.h * kDesktopShare / size.y));
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const std::string& title, glm::ivec2 size) {
    // Otherwise SDL would report each touch a second time as a mouse event, and `InputTranslator`
    // handles both kinds.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (!IsDisplayNamed() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsDriverInvisible())
        throw std::runtime_error("no display was found; start the game from a desktop session");
    window->Create(title, FitOnDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window->m_Window, kMinimumSize.x, kMinimumSize.y);
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::Offscreen() {
    // Without this SDL would turn SIGINT and SIGTERM into a quit event instead of letting them end
    // the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<GlWindow> window(new GlWindow);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("can't draw without a display");
    window->Create("", {1, 1}, SDL_WINDOW_HIDDEN);
    return window;
}

std::unique_ptr<DrawingContext> OpenDrawingContext() {
    return GlWindow::Offscreen();
}

void GlWindow::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    // SDL reads these attributes as it makes the window and context, so they have to be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The renderer brings its own.
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL);
    if (!m_Window)
        Fail("can't open a window");
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        Fail("OpenGL ES 3 is not available");
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the video subsystem last.
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::SizeInPoints() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    return size;
}

void GlWindow::SetIcon(Bitmap icon) {
    // The surface borrows the pixels without copying them. `icon` is held by value, so they
    // outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(m_Window);
}

} // namespace ff::host
