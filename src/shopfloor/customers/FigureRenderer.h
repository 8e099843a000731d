// The parts of a character's body that change with the model it is dressed as.
#pragma once

#include "platform/List.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace ff {

class MeshRenderer;
struct RigModelData;

class FigureRenderer : public Component {
public:
    /// Dresses as a random customer model, in a random one of its clothes colours and skin tones.
    void DressAtRandom();
    /// Dresses as the model, in the first of its clothes colours and skin tones.
    void Dress(const RigModelData& model);

    Handle<MeshRenderer> m_Hair;
    Handle<MeshRenderer> m_Outfit;
    List<Handle<MeshRenderer>> m_SkinParts;
    List<Handle<MeshRenderer>> m_Legs;

private:
    void Apply(const RigModelData& model, const Material& clothes, const Material& skin);
};

} // namespace ff
