/*
 * Keeps material properties behind a shared pointer, so a change through one copy shows in the
 * others. Named materials share one record per name, while Make creates a fresh one each time.
 * Reading without a record falls back to defaults, but changing one raises a fault.
 */
#include "platform/render/Material.h"

#include "platform/Fault.h"

namespace ff {

namespace {

template <class Value>
Value ValueOrZero(const std::map<std::string, Value, std::less<>>& properties, std::string_view name) {
    // Looking up with find leaves the map as it was, so reading an unset property adds no entry.
    const auto found = properties.find(name);
    return found != properties.end() ? found->second : Value{};
}

} // namespace

Material::Material(std::string_view name) {
    // The map holds a reference of its own, so a named material keeps its properties even when no
    // Material uses it.
    static std::map<std::string, std::shared_ptr<MaterialData>> named;
    if (name.empty())
        return;
    auto& data = named[std::string(name)];
    if (!data)
        data = std::make_shared<MaterialData>();
    m_Data = data;
}

Material Material::Make(Color color, EShader shader) {
    Material material;
    // Equality compares pointers, so two materials made from the same values still differ.
    material.m_Data = std::make_shared<MaterialData>(MaterialData{.shader = shader, .color = color});
    return material;
}

const MaterialData& Material::Data() const {
    static const MaterialData defaults;
    return m_Data ? *m_Data : defaults;
}

MaterialData& Material::Edit() const {
    if (!m_Data)
        RaiseFault("there is no material to change");
    return *m_Data;
}

float Material::GetFloat(std::string_view property) const {
    return ValueOrZero(Data().floats, property);
}

void Material::SetFloat(std::string_view property, float value) const {
    Edit().floats[std::string(property)] = value;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    return ValueOrZero(Data().textureOffsets, property);
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) const {
    Edit().textureOffsets[std::string(property)] = offset;
}

} // namespace ff
