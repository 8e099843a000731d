// An SDL window with a current OpenGL ES 3 context.
#pragma once

#include "host/render/DrawingContext.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace ff::host {

struct Bitmap;

/// Both ways to make one throw std::runtime_error with a line that a player can act on.
class GlWindow final : public DrawingContext {
public:
    /// A resizable window on the user's display, made smaller if the desktop is.
    static std::unique_ptr<GlWindow> Open(const std::string& title, glm::ivec2 size);
    /// A context that needs no display, for drawing into a RenderTarget.
    static std::unique_ptr<GlWindow> Offscreen();

    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() override;

    /// The size in which the mouse is reported. On a dense display it is smaller than the size in pixels.
    glm::ivec2 SizeInPoints() const;
    glm::ivec2 SizeInPixels() const;
    void SetIcon(Bitmap icon);
    void Present();

private:
    GlWindow() = default;
    void Create(const std::string& title, glm::ivec2 size, unsigned flags);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace ff::host
