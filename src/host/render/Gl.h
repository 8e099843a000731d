// Owners for the few kinds of OpenGL object that the renderer uses. All need a current context.
#pragma once

#include <GLES3/gl3.h>
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ff::host {

/// One object name, made and deleted by the given pair of OpenGL functions.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &m_Name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &m_Name); }
    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// A shader pair whose vertex stage has the uniform `toClip`.
class GlProgram {
public:
    /// The sources come without a version line. Throws std::runtime_error with the compiler's message.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(m_Name); }

    void Use(const glm::mat4& toClip) const;

private:
    GLuint m_Name;
    GLint m_ToClip;
};

/// Triangles that are sent anew for each drawing.
class GlStream {
public:
    struct Attribute {
        int count;
        GLenum type; ///< Integer types are normalised.
        std::size_t offset;
    };

    /// The attributes take the locations 0, 1, 2...
    GlStream(int stride, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Draw(std::span<const Vertex> vertices) {
        Draw(vertices.data(), vertices.size(), sizeof(Vertex));
    }
    /// The number of draw calls since the last time it was asked.
    int TakeDrawCalls();

private:
    void Draw(const void* vertices, std::size_t count, std::size_t stride);

    GlVertexArray m_Layout;
    GlBuffer m_Buffer;
    int m_DrawCalls = 0;
};

/// A buffer that keeps what it was last given, so that giving it the same again sends nothing to the GPU, and giving
/// it something that differs in part sends only the span from the first difference to the last.
class GlKeptBuffer {
public:
    /// Binds the buffer to GL_ARRAY_BUFFER. Returns how many bytes went to the GPU.
    std::size_t Update(const void* data, std::size_t bytes);
    operator GLuint() const { return m_Buffer; }

private:
    GlBuffer m_Buffer;
    std::vector<unsigned char> m_Sent;
    std::size_t m_Capacity = 0;
};

/// Triangles whose buffer stays on the GPU between drawings: a drawing sends only where it differs from the last one
/// that this stream drew.
class GlKeptStream {
public:
    /// The attributes take the locations 0, 1, 2...
    GlKeptStream(int stride, std::initializer_list<GlStream::Attribute> attributes);

    template <class Vertex>
    void Draw(std::span<const Vertex> vertices) {
        Draw(vertices.data(), vertices.size(), sizeof(Vertex));
    }
    int TakeDrawCalls() { return std::exchange(m_DrawCalls, 0); }
    /// Bytes sent to the GPU since the last time it was asked.
    std::size_t TakeBytesSent() { return std::exchange(m_BytesSent, 0); }

private:
    void Draw(const void* vertices, std::size_t count, std::size_t stride);

    GlVertexArray m_Layout;
    GlKeptBuffer m_Buffer;
    int m_DrawCalls = 0;
    std::size_t m_BytesSent = 0;
};

} // namespace ff::host
