// The bodies of customers and special visitors.
#pragma once

#include <string>

#include "platform/List.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ff {

/// A wearer takes the mesh, one body material and one face material.
struct RigModelData {
    std::string Name;
    ff::Mesh Mesh;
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
