// The 3D shop: street, rooms, furniture, waypoints and camera. This component, on the object "Shop", holds the parts
// that other builders wire to.
#pragma once

#include "platform/List.h"
#include "platform/scene/SceneObject.h"
#include "scene/floor/ShopView.h"

namespace ff {
class Label;
class ShelfSelector;
class ShelfUnlockRoom;
class Waypoint;
class WaypointEditor;
} // namespace ff

namespace ff::scene {

/// A sale stand or a ghost-card pedestal.
struct CardPlace {
    /// Has a collider: add a `Button` to make it tappable.
    Handle<SceneObject> object;
    /// The middle of the card, turned like a world canvas. There is room for `kFloorCardSize`.
    Handle<SceneObject> card;
    /// Where a ring that marks this place lies flat.
    Handle<SceneObject> ring;
    /// Frames it above its sheet at the narrowest view. All stands share one.
    Handle<SceneObject> focusTarget;
};

inline constexpr Vec2 kFloorCardSize{0.086f, 0.12f};

class ShopFloor : public Component {
public:
    ShopView m_View;
    Handle<WaypointEditor> m_Waypoints;

    /// The parent of all furniture, room after room.
    Handle<SceneObject> m_FurnitureGroup;
    /// By `EShelfType`.
    List<Handle<ShelfSelector>> m_Shelves;
    /// Of rooms 1 to 3.
    List<Handle<ShelfUnlockRoom>> m_Locks;

    List<CardPlace> m_Stands;
    /// The table that holds them, with a collider over it all: in the shop it is one target, as the stands are too
    /// close together for a finger each.
    Handle<SceneObject> m_StandTable;
    /// Where customers look at the stands, once its `m_SaleCardSelector` is set.
    Handle<Waypoint> m_StandArea;
    List<CardPlace> m_Pedestals;

    Handle<Label> m_NameSign;
    /// Free spots on the ground, about 0.15 across, that can be seen at launch.
    ObjectList m_DecorationAnchors;
};

ShopFloor& BuildShopFloor();

} // namespace ff::scene
