#include "host/render/Gl.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace ff::host {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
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
    m_ToClip = glGetUniformLocation(m_Name, "toClip");
}

void GlProgram::Use(const glm::mat4& toClip) const {
    glUseProgram(m_Name);
    glUniformMatrix4fv(m_ToClip, 1, GL_FALSE, &toClip[0][0]);
}

GlStream::GlStream(int stride, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(m_Layout);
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
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * stride), vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    ++m_DrawCalls;
}

int GlStream::TakeDrawCalls() {
    return std::exchange(m_DrawCalls, 0);
}

} // namespace ff::host
