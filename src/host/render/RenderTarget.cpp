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
    const glm::ivec2 worldSize = glm::max(glm::ivec2(glm::round(glm::vec2(size) * fill.scale)), 1);
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    const bool isResized = std::exchange(m_WorldSize, worldSize) != worldSize;
    if (std::exchange(m_Fill, fill) != fill || isResized) {
        // One sample is no multisampling, as OpenGL counts.
        const int samples = fill.samples > 1 ? fill.samples : 0;
        Attach(m_WorldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, worldSize);
        Attach(m_WorldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, worldSize);
    }
    m_WorldFor = size;
    glViewport(0, 0, worldSize.x, worldSize.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginInterface() {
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
    // A tiling GPU then need not write the world's samples and depth out to memory.
    constexpr std::array<GLenum, 2> kSpent{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    glInvalidateFramebuffer(GL_FRAMEBUFFER, kSpent.size(), kSpent.data());
    glBindFramebuffer(GL_FRAMEBUFFER, m_Final);
}

void RenderTarget::BeginInterfaceAlone(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Final);
    if (std::exchange(m_Size, size) != size)
        Attach(m_FinalColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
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
