/*
 * Compiles shader pairs into programs and sends vertices to the GPU to be drawn as triangles. A
 * stream ties its attributes to its buffer once, in its constructor, and a drawing then binds,
 * uploads and draws. GlStream replaces the buffer's content for each drawing, while GlKeptStream
 * goes through GlKeptBuffer, which compares the vertices with a copy of the last ones and sends
 * what differs. A program has to be in use before a stream draws.
 */
#include "host/render/Gl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace ff::host {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL ES wants the version ahead of all else, and a fragment shader has no default precision
    // for floats, so both are put in front of the source here.
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked by this, and goes when the program lets go of it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

} // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : m_Name(glCreateProgram()) {
    Attach(m_Name, GL_VERTEX_SHADER, vertexSource);
    Attach(m_Name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("a shader does not link");
    // This is -1 if the linked program doesn't use the uniform, and glUniformMatrix4fv ignores
    // that location.
    m_ToClip = glGetUniformLocation(m_Name, "toClip");
}

void GlProgram::Use(const glm::mat4& toClip) const {
    glUseProgram(m_Name);
    glUniformMatrix4fv(m_ToClip, 1, GL_FALSE, &toClip[0][0]);
}

GlStream::GlStream(int stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(m_Layout);
    // glVertexAttribPointer notes the buffer that is bound when it is called, so the binding has
    // to come first.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void GlStream::Draw(const void* vertices, std::size_t count, std::size_t stride) {
    if (count == 0)
        return;
    glBindVertexArray(m_Layout);
    // The layout doesn't remember this binding, and glBufferData writes to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    ++m_DrawCalls;
}

std::size_t GlKeptBuffer::Update(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    const auto* given = static_cast<const unsigned char*>(data);
    if (bytes > m_Capacity) {
        // Room to grow, so that a few more quads next time don't make a new buffer.
        m_Capacity = bytes + bytes / 4;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Capacity), nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), given);
        m_Sent.assign(given, given + bytes);
        return bytes;
    }
    // Blocks first, as most of a frame is what the last one sent.
    constexpr std::size_t kBlock = 256;
    const std::size_t common = std::min(bytes, m_Sent.size());
    std::size_t first = 0;
    while (first + kBlock <= common && std::memcmp(given + first, m_Sent.data() + first, kBlock) == 0)
        first += kBlock;
    while (first < common && given[first] == m_Sent[first])
        ++first;
    // The tail is compared only at equal lengths. If bytes 300 to 309 of 1000 differ, `first`
    // stops at 300 and `end` goes 1000, 744, 488 in blocks, then down to 310 byte by byte.
    std::size_t end = bytes;
    if (bytes == m_Sent.size()) {
        while (end >= first + kBlock && std::memcmp(given + end - kBlock, m_Sent.data() + end - kBlock, kBlock) == 0)
            end -= kBlock;
        while (end > first && given[end - 1] == m_Sent[end - 1])
            --end;
    }
    // Shorter data that matches the start of the last ends here without sending: the buffer's old
    // tail stays, but is not drawn.
    m_Sent.resize(bytes);
    if (end <= first)
        return 0;
#ifndef __EMSCRIPTEN__
    // A driver may have to wait for, or copy, a buffer that the last frame's drawing still reads: a new one costs less.
    // The page's WebGL leaves that to the GPU's own process, and its thread pays only for the bytes it is given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Capacity), nullptr, GL_DYNAMIC_DRAW);
    // The new storage has undefined content, so the unchanged bytes must go again too.
    first = 0;
    end = bytes;
#endif
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(end - first), given + first);
    std::memcpy(m_Sent.data() + first, given + first, end - first);
    return end - first;
}

GlKeptStream::GlKeptStream(int stride, std::initializer_list<GlStream::Attribute> attributes) {
    glBindVertexArray(m_Layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    GLuint location = 0;
    for (const GlStream::Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
    // Unbound, so that attributes set up later by others don't land in this layout.
    glBindVertexArray(0);
}

void GlKeptStream::Draw(const void* vertices, std::size_t count, std::size_t stride) {
    if (count == 0)
        return;
    glBindVertexArray(m_Layout);
    // Update binds the buffer itself, and may give it new storage without disturbing the layout,
    // which refers to it by name.
    m_BytesSent += m_Buffer.Update(vertices, count * stride);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    ++m_DrawCalls;
}

int GlStream::TakeDrawCalls() {
    return std::exchange(m_DrawCalls, 0);
}

} // namespace ff::host
