// A thing that follows the state of one room: it changes its material, disappears, or shows a group when the room
// opens.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace ff {

class MeshRenderer;
struct CEventPlayer_FinishHideLoadingScreen;

class ShelfRoomObject : public Component {
public:
    void Init();

    int m_RoomIndex = 0;
    /// `m_WaypointGrp` is shown exactly while the room is open.
    bool m_ShowWhenUnlcoked = false;
    Handle<SceneObject> m_WaypointGrp;
    /// Or this object is shown exactly while the room is closed.
    bool m_HideWhenUnlcoked = false;
    /// With neither, the mesh takes one of the two materials.
    Handle<MeshRenderer> m_Mesh;
    Material m_NormalMat;
    Material m_LockedMat;

private:
    void OnCreated() override;
    void OnActivated() override;
    template <class Event>
    void OnRoomMayHaveChanged(const Event&);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);

    bool m_HasInit = false;
};

} // namespace ff
