// The bodies of customers and special visitors.
#pragma once

#include <string>

#include "platform/List.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ff {

/// A wearer takes all of it, but only one body material (the clothes' colour) and one face material (the skin).
struct RigModelData {
    std::string Name;
    /// The hair or the hat.
    ff::Mesh Mesh;
    Material HairMaterial;
    ff::Mesh OutfitMesh;
    Material LegMaterial;
    List<Material> BodyMaterials;
    List<Material> FaceMaterials;
};

struct RigModelData_Datatome {
    int GetRigMaxCount() const { return m_RigModelList.Count(); }
    const RigModelData& GetRigModelData(int index) const { return m_RigModelList[index]; }
    const RigModelData& GetSpecialRigModelData(int index) const { return m_SpecialRigModelList[index]; }

    List<RigModelData> m_RigModelList;
    /// By ESpecialNPCType.
    List<RigModelData> m_SpecialRigModelList;
};

} // namespace ff
