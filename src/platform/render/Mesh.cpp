/*
 * Gives each mesh name one lasting entry and builds its vertices on the first call to Data.
 */
#include "platform/render/Mesh.h"

#include <map>
#include <string>
#include <utility>

namespace ff {

struct Mesh::Entry {
    bool isDefined = false;
    std::function<MeshData()> build;
    MeshData data;
};

Mesh::Mesh(std::string_view name) {
    // Map nodes stay put as the map grows, so a Mesh can hold a plain pointer to its entry.
    static std::map<std::string, Entry> entries;
    if (!name.empty())
        m_Entry = &entries[std::string(name)];
}

Mesh Mesh::Define(std::string_view name, std::function<MeshData()> build) {
    const Mesh mesh(name);
    if (mesh && !std::exchange(mesh.m_Entry->isDefined, true))
        mesh.m_Entry->build = std::move(build);
    return mesh;
}

const MeshData& Mesh::Data() const {
    static const MeshData none;
    if (!m_Entry)
        return none;
    // The builder is taken out before it runs, so it runs at most once, even if it throws.
    if (m_Entry->build)
        m_Entry->data = std::exchange(m_Entry->build, nullptr)();
    return m_Entry->data;
}

} // namespace ff
