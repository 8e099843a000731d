#include "host/render/RenderTarget.h"

#include <algorithm>
#include <utility>

namespace ff::host {
namespace {

constexpr int kSamples = 4; ///< Every OpenGL ES 3 driver has this many.

void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

void RenderTarget::BeginWorld(glm::ivec2 size, glm::vec3 background) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_World);
    if (std::exchange(m_WorldSize, size) != size) {
        Attach(m_WorldColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
        Attach(m_WorldDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples, size);
    }
    glViewport(0, 0, size.x, size.y);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::BeginInterface() {
    BeginInterfaceAlone(m_WorldSize);
    CopyColor(m_World, m_Final);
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
    CopyColor(m_Final, 0);
}

void RenderTarget::CopyColor(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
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
