// The picture that a frame is drawn into: first the world, with depth and smoothed edges, then the interface over it.
#pragma once

#include "host/render/Bitmap.h"
#include "host/render/Gl.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ff::host {

class RenderTarget {
public:
    void BeginWorld(glm::ivec2 size, glm::vec3 background);
    /// The interface smooths its own edges, so it is drawn with one sample a pixel and no depth.
    void BeginInterface();
    /// In place of both, for an interface that hides the whole world.
    void BeginInterfaceAlone(glm::ivec2 size);

    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    void CopyColor(GLuint from, GLuint to) const;

    glm::ivec2 m_Size{0, 0};
    /// Its buffers are large, so they wait until a frame shows the world.
    glm::ivec2 m_WorldSize{0, 0};
    GlFramebuffer m_World;
    GlRenderbuffer m_WorldColor;
    GlRenderbuffer m_WorldDepth;
    GlFramebuffer m_Final;
    GlRenderbuffer m_FinalColor;
};

} // namespace ff::host
