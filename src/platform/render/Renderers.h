// The components that put something into the 3D view.
#pragma once

#include "platform/List.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace ff {

class MeshRenderer : public ListedComponent<MeshRenderer> {
public:
    explicit MeshRenderer(Mesh mesh = {}, Material material = {}) : m_Mesh(mesh), m_Material(std::move(material)) {}

    /// Nothing is drawn without a mesh.
    Mesh m_Mesh;
    Material m_Material;
};

/// A picture that always faces the camera.
class SpriteRenderer : public ListedComponent<SpriteRenderer> {
public:
    Sprite m_Sprite;
    Color m_Color;
    /// In world units, before the object's scale.
    Vec2 m_Size{0.1f, 0.1f};
};

/// A ribbon through world points.
class LineRenderer : public ListedComponent<LineRenderer> {
public:
    List<Vec3> m_Points{Vec3{}, Vec3{}};
    float m_Width = 0.01f;
    Material m_Material = Material::Make({}, EShader::Transparent);
};

} // namespace ff
