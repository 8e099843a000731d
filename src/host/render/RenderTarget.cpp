#include "host/render/RenderTarget.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ff::host {
namespace {

void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

void RenderTarget::BeginWorld(glm::ivec2 size, Fill fill, glm::vec3 background) {
    m_WorldSize = glm::max(glm::ivec2(glm::round(glm::vec2(size) * fill.scale)), 1);
    m_WorldFor = size;
    // With one sample a pixel at the picture's own size, the world is drawn into the picture itself, which spares a
    // copy of every pixel in each frame and the world's own buffers.
    m_IsWorldInFinal = fill.samples <= 1 && m_WorldSize == size;
    if (m_IsWorldInFinal) {
        BindFinal(size);
        if (std::exchange(m_FinalDepthSize, size) != size)
            Attach(m_FinalDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0, size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_World);
        const bool isResized = std::exchange(m_WorldBufferSize, m_WorldSize) != m_WorldSize;
        if (std::exchange(m_Fill, fill) != fill || isResized) {
            // One sample is no multisampling, as OpenGL counts.
            const int samples = fill.samples > 1 ? fill.samples : 0;
            Attach(m_WorldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, m_WorldSize);
            Attach(m_WorldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, m_WorldSize);
        }
        glViewport(0, 0, m_WorldSize.x, m_WorldSize.y);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginInterface() {
    // A tiling GPU then need not write the world's samples and depth out to memory.
    constexpr std::array<GLenum, 2> kSpent{GL_DEPTH_ATTACHMENT, GL_COLOR_ATTACHMENT0};
    if (m_IsWorldInFinal) {
        // The picture is bound, at its size, with the world in it.
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, kSpent.data());
        glDisable(GL_DEPTH_TEST);
        return;
    }
    const glm::ivec2 size = m_WorldFor;
    BeginInterfaceAlone(size);
    GLuint world = m_World;
    if (m_WorldSize != size && m_Fill.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Resolved);
        if (std::exchange(m_ResolvedSize, m_WorldSize) != m_WorldSize)
            Attach(m_ResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, m_WorldSize);
        Copy(m_World, m_WorldSize, m_Resolved, m_WorldSize);
        world = m_Resolved;
    }
    Copy(world, m_WorldSize, m_Final, size);
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, kSpent.size(), kSpent.data());
    glBindFramebuffer(GL_FRAMEBUFFER, m_Final);
}

void RenderTarget::BeginInterfaceAlone(glm::ivec2 size) {
    BindFinal(size);
    glDisable(GL_DEPTH_TEST);
}

void RenderTarget::BindFinal(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Final);
    if (std::exchange(m_Size, size) != size) {
        Attach(m_FinalColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
        // Its depth, if the world was drawn in it, is of the size before: it comes again with the next world.
        if (std::exchange(m_FinalDepthSize, glm::ivec2(0, 0)) != glm::ivec2(0, 0))
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    }
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyToWindow() const {
    Copy(m_Final, m_Size, 0, m_Size);
}

void RenderTarget::Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap{m_Size.x, m_Size.y, std::vector<std::uint32_t>(static_cast<std::size_t>(m_Size.x) * m_Size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Final);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_Size.x; };
    for (int y = 0; y < m_Size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(m_Size.y - 1 - y));
    return bitmap;
}

} // namespace ff::host
