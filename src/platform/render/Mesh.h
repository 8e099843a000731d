// Shapes, shared by name. A table can name a mesh before the scene has said what it looks like.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace ff {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Color color;
    Vec2 uv{};
};

/// Three vertices for each triangle. Seen from the front, cross(b - a, c - a) points at the viewer.
struct MeshData {
    std::vector<Vertex> vertices;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string_view name);

    /// Says what a name looks like; the first definition holds for the whole run, across scene reloads.
    /// `build` runs when the mesh is first drawn, so it captures by value.
    static Mesh Define(std::string_view name, std::function<MeshData()> build);

    explicit operator bool() const { return m_Entry != nullptr; }
    bool operator==(const Mesh&) const = default;
    /// Empty for no mesh and for an undefined name. It never changes or moves once it has been built.
    const MeshData& Data() const;

private:
    struct Entry;
    Entry* m_Entry = nullptr;
};

} // namespace ff
