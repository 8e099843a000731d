// The picture that a frame is drawn into: first the world, with depth and smoothed edges, then the interface over it.
#pragma once

#include "host/render/Bitmap.h"
#include "host/render/Gl.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ff::host {

class RenderTarget {
public:
    /// How finely the world is drawn.
    struct Fill {
        int samples = 4; ///< For each of the world's pixels.
        float scale = 1; ///< The world's pixels for each of the picture's, along a side.

        bool operator==(const Fill&) const = default;
    };

    void BeginWorld(glm::ivec2 size, Fill fill, glm::vec3 background);
    /// In pixels, of the last `BeginWorld`.
    glm::ivec2 WorldSize() const { return m_WorldSize; }
    /// The interface smooths its own edges, so it is drawn with one sample a pixel and no depth.
    void BeginInterface();
    /// In place of both, for an interface that hides the whole world.
    void BeginInterfaceAlone(glm::ivec2 size);

    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    static void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize);
    /// The picture, at `size`, for drawing into.
    void BindFinal(glm::ivec2 size);

    glm::ivec2 m_Size{0, 0};
    glm::ivec2 m_WorldSize{0, 0};
    glm::ivec2 m_WorldFor{0, 0}; ///< The size of the picture that the world is drawn for.
    /// Whether the last `BeginWorld` drew the world into the picture itself, rather than into its own buffers.
    bool m_IsWorldInFinal = false;
    /// Of the world's own buffers, which wait until a frame draws the world in them.
    glm::ivec2 m_WorldBufferSize{0, 0};
    Fill m_Fill{0, 0};
    GlFramebuffer m_World;
    GlRenderbuffer m_WorldColor;
    GlRenderbuffer m_WorldDepth;
    /// A multisampled world that is drawn smaller is resolved here first, as only a copy of the same size can.
    glm::ivec2 m_ResolvedSize{0, 0};
    GlFramebuffer m_Resolved;
    GlRenderbuffer m_ResolvedColor;
    GlFramebuffer m_Final;
    GlRenderbuffer m_FinalColor;
    /// The world's depth while the world is drawn into the picture; none attached at {0, 0}.
    glm::ivec2 m_FinalDepthSize{0, 0};
    GlRenderbuffer m_FinalDepth;
};

} // namespace ff::host
