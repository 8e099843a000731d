// How a surface is coloured. Copies of a material share its properties.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace ff {

enum class EShader {
    Lit,         ///< Opaque, under the scene's light.
    Unlit,       ///< Opaque, in its own colours.
    Transparent, ///< Unlit and blended, without writing depth: shadows, glass, glows.
    Sheen,       ///< For an `Image`: rainbow bands over its shape, moved by "_OffsetX" and the offset of "_Texture".
};

struct MaterialData {
    EShader shader = EShader::Lit;
    /// Multiplies the vertex colours.
    Color color;
    Sprite texture;
    Vec2 tiling{1, 1};
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec2, std::less<>> textureOffsets;
};

class Material {
public:
    /// No material: a mesh is then drawn lit, in its vertex colours.
    Material() = default;
    /// The one material of that name, plain until somebody sets its properties.
    explicit Material(std::string_view name);
    /// A material of its own.
    static Material Make(Color color, EShader shader = EShader::Lit);

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Material&) const = default;
    /// The defaults for no material.
    const MaterialData& Data() const;
    MaterialData& Edit() const;

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) const;
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset) const;

private:
    std::shared_ptr<MaterialData> m_Data;
};

} // namespace ff
