#include "scene/floor/ShopFloor.h"

#include "platform/render/Renderers.h"
#include "platform/scene/Scene.h"
#include "scene/floor/FloorParts.h"
#include "scene/floor/SelectionRing.h"
#include "scene/models/ItemModels.h"
#include "shopfloor/rooms/ShelfRoomObject.h"

namespace ff::scene {

ShopFloor& BuildShopFloor() {
    const FloorPlan& plan = FloorPlan::Get();
    auto& floor = Scene::Create("Shop").Add<ShopFloor>();
    floor.m_View.Build(floor.Object(), plan.view);
    DefineItemModels();
    BuildStreet(floor, plan);
    BuildWaypoints(floor, plan);
    // Furniture comes before the locks, so that it has read its state by the time a lock counts or hides it.
    BuildFurniture(floor, plan);
    SelectionRing::Build(floor);
    BuildRooms(floor, plan);
    BuildCardPlaces(floor, plan);
    for (const Vec3 spot : plan.decorations)
        floor.m_DecorationAnchors.push_back(
            AddAt(floor.Object(), "Decoration" + std::to_string(floor.m_DecorationAnchors.Count()), spot));
    return floor;
}

SceneObject& AddAt(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition(position);
    return object;
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, Sculptor sculpt) {
    SceneObject& object = parent.AddChild(std::move(name));
    return object.Add<MeshRenderer>(DefineMesh(object.Path(), std::move(sculpt)));
}

MeshRenderer& AddShadedModel(SceneObject& parent, std::string name, const Sculptor& sculpt) {
    const Material material("floor/shadow");
    material.Edit().shader = EShader::Transparent;
    MeshRenderer& model = AddModel(parent, std::move(name), sculpt);
    SceneObject& shadows = model.Object().AddChild("Shadows");
    shadows.Add<MeshRenderer>(DefineShadowMesh(shadows.Path(), sculpt), material);
    return model;
}

void AddProps(MeshBuilder& mesh, const List<PropPlan>& props) {
    for (const PropPlan& prop : props) {
        const auto placed = mesh.At(prop.position, {0, prop.yaw, 0}, Vec3(prop.scale));
        prop.make(mesh, prop.color);
    }
}

void ShowWithRoom(SceneObject& group, int room) {
    if (room == 0)
        return;
    // On the parent: a hidden object hears no events.
    auto& follower = group.Parent()->Add<ShelfRoomObject>();
    follower.m_RoomIndex = room;
    follower.m_ShowWhenUnlcoked = true;
    follower.m_WaypointGrp = group;
}

} // namespace ff::scene
