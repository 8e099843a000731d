// One piece of furniture on the floor. A shelf shows its lock and how full it is; a play table also seats two
// customers, times their game and pays for it.
#pragma once

#include <array>

#include "core/enums/ShopEnums.h"
#include "platform/List.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "shopfloor/inventory/InventoryBase.h"

namespace ff {

class Customer;
class Image;
class Label;
class MeshRenderer;
class StorePointPopupUI;
class Waypoint;
struct CEventPlayer_GhostCardEffectUpdated;
struct CEventPlayer_NewRoomUnlocked;
struct CEventPlayer_OnRebornSequenceFinishRestart;

class ShelfSelector : public Component {
public:
    /// Chair numbers are bits, so that the saved "who is there" of a table is their sum.
    static constexpr int kNoChair = 0;
    static constexpr int kFrontChair = 1;
    static constexpr int kBackChair = 2;
    static constexpr int kBothChairs = kFrontChair | kBackChair;
    /// The room that holds the play tables.
    static constexpr int kPlayRoom = kLastRoom;

    void Init();
    void OnPressShelf();
    void OnShelfUnlocked();
    void OnShelfUpgraded();
    bool GetIsUnlocked() const { return m_IsShelfUnlocked; }

    // ---- Shelves

    void UpdateCapacityUI();
    void UpdateMesh();
    void HideAllItemMesh();
    /// From 0 to 1. A play table has no room for goods, and counts as full.
    float GetPercentFull() const;

    // ---- Play tables

    /// Seconds, as the ghost cards on show make it.
    static float GameLength();
    int GetAvailableChairIndex() const;
    Waypoint* GetChairWaypoint(int chairIndex) const;
    void AddPlayingCustomer(Customer* customer, int targetOccupyChairIndex);
    void OnCustomerReachedChair(const Customer* customer);
    void RunTimer(float deltaTime);
    void EvaluateOfflineTimePassed(double timePassed);
    void EvaluatePlayTableTotalWaitTime();
    /// Sends for the players who were at this table when the game was saved.
    void RestorePlayers();

    EShelfType m_ShelfType = EShelfType::None;
    int m_RoomIndex = 0;
    bool m_IsShelfUnlocked = false;
    /// For the camera only: it is not where the furniture stands.
    Handle<SceneObject> m_FocusTarget;
    Handle<SceneObject> m_UnlockedMeshGrp;
    Handle<SceneObject> m_LockedMeshGrp;
    Handle<SceneObject> m_LockedIcon;
    Material m_LockedBoxNormalMat;
    Material m_LockedBoxDarkMat;
    Handle<SceneObject> m_UnlockVFX;
    Handle<SceneObject> m_UpgradeVFX;
    /// Where customers stop to look.
    ObjectList m_AreaOfInterestLinkList;

    /// Its children with a mesh renderer are the display slots.
    Handle<SceneObject> m_ItemPlacementGrp;
    Handle<SceneObject> m_CapacityPercentText;
    Handle<Label> m_CapacityText;
    /// By quarter, from full to nearly empty.
    std::array<Color, 4> m_ColorLevel;
    int m_CurrentCapacity = 0;
    int m_MaxCapacity = 0;

    bool m_IsPlayTable = false;
    int m_PlayTableIndex = 0;
    Handle<Waypoint> m_FrontChairWaypoint;
    Handle<Waypoint> m_BackChairWaypoint;
    Handle<Customer> m_FrontCustomer;
    Handle<Customer> m_BackCustomer;
    bool m_IsPlaying = false;
    Handle<Image> m_PlayingCircleUI;
    Handle<SceneObject> m_PlayingCircleUIGrp;
    Handle<StorePointPopupUI> m_StorePointPopupUI;
    /// Seconds that a game at the table lasts.
    float m_PlayTableTotalWaitTime = InventoryBase::GetPlayTableTotalWaitTIme();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnLayout() override;

    template <class Event>
    void OnLoaded(const Event&);
    template <class Event>
    void OnStockMayHaveChanged(const Event&);
    void OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&);
    void OnReborn(const CEventPlayer_OnRebornSequenceFinishRestart&);
    void OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event);

    void SetUnlocked(bool isUnlocked);
    void ShowLockState();
    void ColorLockedBoxes();

    bool IsBoughtAndInOpenRoom() const;
    void StartGame();
    void EndGame();
    int& TakenChairs() const;
    int& SeatedChairs() const;
    float& GameTime() const;

    bool m_HasInit = false;
    bool m_IsRedrawDue = false;
    int m_ShownPercent = -1;
    List<Handle<MeshRenderer>> m_MeshList;
    List<Handle<MeshRenderer>> m_LockedBoxMeshList;
    List<EItemType> m_ShelfDisplayedItemType;
};

} // namespace ff
