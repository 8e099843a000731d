/*
 * Swaps meshes and materials on existing renderers to turn one figure into another model. Both
 * ways of dressing choose a body and a face material and hand them to Apply, which sets every
 * part, so nothing of the previous model is left on them.
 */
#include "shopfloor/customers/FigureRenderer.h"

#include "core/tables/RigModelData_Datatome.h"
#include "core/tables/Tables.h"
#include "platform/Random.h"
#include "platform/render/Renderers.h"

namespace ff {

void FigureRenderer::DressAtRandom() {
    const RigModelData_Datatome& models = Tables::RigModels();
    const RigModelData& model = models.GetRigModelData(Random::Range(0, models.GetRigMaxCount()));
    const Material& clothes = Random::Pick(model.BodyMaterials);
    Apply(model, clothes, Random::Pick(model.FaceMaterials));
}

void FigureRenderer::Dress(const RigModelData& model) {
    // Both material lists need at least one entry, as front() has nothing to return on an empty
    // one.
    Apply(model, model.BodyMaterials.front(), model.FaceMaterials.front());
}

void FigureRenderer::Apply(const RigModelData& model, const Material& clothes, const Material& skin) {
    m_Hair->m_Mesh = model.Mesh;
    m_Hair->m_Material = model.HairMaterial;
    m_Outfit->m_Mesh = model.OutfitMesh;
    m_Outfit->m_Material = clothes;
    for (const auto& part : m_SkinParts)
        part->m_Material = skin;
    for (const auto& leg : m_Legs)
        leg->m_Material = model.LegMaterial;
}

} // namespace ff
