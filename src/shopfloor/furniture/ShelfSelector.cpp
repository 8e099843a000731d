/*
 * Keeps one piece of shop furniture, shelf or play table, in step with the inventory: whether it
 * is unlocked, how full it reads and which items stand on it. OnCreated collects the renderers,
 * and the first loading event runs Init, which reads the saved state. Stock events merely set
 * m_IsRedrawDue, and OnLayout then does one redraw through UpdateCapacityUI and UpdateMesh. Play
 * tables take part in the lock handling but skip the stock display.
 */
#include "shopfloor/furniture/ShelfSelector.h"

#include "core/events/AppEvents.h"
#include "core/events/CardEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ShopEvents.h"
#include "core/state/CPlayerData.h"
#include "core/tables/StockItemData_Datatome.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Label.h"
#include "shell/input/TouchManager.h"
#include "shopfloor/furniture/ShelfDisplay.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/inventory/InventoryBase.h"
#include "shopfloor/waypoints/WaypointEditor.h"

namespace ff {
namespace {

/// Seconds: just after the customer spawner has built the graph.
constexpr float kRestorePlayersDelay = 0.21f;

List<Handle<MeshRenderer>> ActiveChildRenderers(const SceneObject* group) {
    List<Handle<MeshRenderer>> renderers;
    if (!group)
        return renderers;
    for (const SceneObject* child : group->Children())
        if (auto* renderer = child->Get<MeshRenderer>(); renderer && child->IsActive())
            renderers.push_back(renderer);
    return renderers;
}

void Show(SceneObject* object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

} // namespace

void ShelfSelector::OnCreated() {
    Show(m_UnlockVFX, false);
    Show(m_PlayingCircleUIGrp, false);
    m_MeshList = ActiveChildRenderers(m_ItemPlacementGrp);
    // Runs parallel to m_MeshList: each entry is what the renderer at the same index shows. The
    // two have to keep the same length, as UpdateMesh uses one index for both.
    m_ShelfDisplayedItemType.assign(m_MeshList.size(), EItemType::None);
    if (m_RoomIndex != 0)
        m_LockedBoxMeshList = ActiveChildRenderers(m_LockedMeshGrp);
    for (const SceneObject* area : m_AreaOfInterestLinkList)
        if (auto* waypoint = area->Get<Waypoint>())
            waypoint->m_ShelfType = m_ShelfType;
}

template <class Event>
void ShelfSelector::OnLoaded(const Event&) {
    // Two different events arrive here. Whichever comes first initialises; later ones just refresh
    // the display.
    if (!m_HasInit)
        Init();
    UpdateCapacityUI();
}

/// Time away arrives as hundreds of changes in one frame, so the redraw waits for the end of the frame.
template <class Event>
void ShelfSelector::OnStockMayHaveChanged(const Event&) {
    m_IsRedrawDue = true;
}

void ShelfSelector::OnLayout() {
    if (m_IsRedrawDue)
        UpdateCapacityUI();
}

void ShelfSelector::OnActivated() {
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnLoaded<CFabEvent_FinishPlayfabDataLoading>);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnLoaded<CEventPlayer_FinishHideLoadingScreen>);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnStockMayHaveChanged<CEventPlayer_AddCoin>);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnStockMayHaveChanged<CEventPlayer_ShelfAmountUpdated>);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnNewRoomUnlocked);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnReborn);
    CEventManager::ListenWhileActive(this, &ShelfSelector::OnGhostCardEffectUpdated);
}

void ShelfSelector::Init() {
    m_HasInit = true;
    bool isUnlocked = InventoryBase::IsShelfUnlocked(m_ShelfType) || m_ShelfType == EShelfType::CounterFront;
    // A table counts as unlocked in two ways: its type is unlocked and the play room is open, or
    // it was bought and its own room is open. SetUnlocked then writes the outcome back to the
    // inventory.
    if (m_IsPlayTable)
        isUnlocked = (isUnlocked && CPlayerData::m_UnlockedRoom >= kPlayRoom) || IsBoughtAndInOpenRoom();
    SetUnlocked(isUnlocked);
    EvaluatePlayTableTotalWaitTime();
    ColorLockedBoxes();
    if (m_IsPlayTable && isUnlocked)
        After(kRestorePlayersDelay, [this] { RestorePlayers(); });
}

void ShelfSelector::OnPressShelf() {
    if (TouchManager::AllowsButtonPress())
        ShopGameMode::Instance()->SelectGameShelf(m_ShelfType, m_FocusTarget, this);
}

void ShelfSelector::OnShelfUnlocked() {
    Show(m_UnlockVFX, true);
    m_IsShelfUnlocked = true;
    // Switches on the areas of interest before the waypoints are refreshed, so the refresh finds
    // them active. Unlike SetUnlocked, this path does not itself write to the inventory.
    ShowLockState();
    WaypointEditor::Instance()->RefreshAllWaypointData();
    if (m_IsPlayTable)
        GameTime() = 0;
}

void ShelfSelector::OnShelfUpgraded() {
    // An effect still active from the last upgrade wouldn't react to being shown again, so it is
    // switched off first.
    Show(m_UpgradeVFX, false);
    Show(m_UpgradeVFX, true);
}

void ShelfSelector::OnNewRoomUnlocked(const CEventPlayer_NewRoomUnlocked&) {
    ColorLockedBoxes();
    // Furniture is hidden while its room is closed, and hears nothing of the ghost cards that are put on show.
    EvaluatePlayTableTotalWaitTime();
    // Tables keep their level through a rebirth, and come back with their room.
    if (m_IsPlayTable && IsBoughtAndInOpenRoom()) {
        SetUnlocked(true);
        GameTime() = 0;
    }
}

void ShelfSelector::OnReborn(const CEventPlayer_OnRebornSequenceFinishRestart&) {
    HideAllItemMesh();
}

void ShelfSelector::OnGhostCardEffectUpdated(const CEventPlayer_GhostCardEffectUpdated& event) {
    if (!event.m_GetNewCard)
        EvaluatePlayTableTotalWaitTime();
}

void ShelfSelector::SetUnlocked(bool isUnlocked) {
    m_IsShelfUnlocked = isUnlocked;
    InventoryBase::SetShelfUnlock(m_ShelfType, isUnlocked);
    ShowLockState();
}

void ShelfSelector::ShowLockState() {
    // Furniture lacking either mesh group has no locked look to swap, but its areas of interest
    // still follow the lock. Play tables hide the percentage because UpdateCapacityUI doesn't fill
    // it for them.
    if (m_UnlockedMeshGrp && m_LockedMeshGrp) {
        Show(m_LockedIcon, !m_IsShelfUnlocked);
        Show(m_LockedMeshGrp, !m_IsShelfUnlocked);
        Show(m_CapacityPercentText, m_IsShelfUnlocked && !m_IsPlayTable);
        Show(m_UnlockedMeshGrp, m_IsShelfUnlocked);
    }
    SetAllActive(m_AreaOfInterestLinkList, m_IsShelfUnlocked);
}

void ShelfSelector::ColorLockedBoxes() {
    // Boxes in room 3 are dark while m_UnlockedRoom is 2, and normal once it is 3.
    for (MeshRenderer* box : m_LockedBoxMeshList)
        box->m_Material = CPlayerData::m_UnlockedRoom < m_RoomIndex ? m_LockedBoxDarkMat : m_LockedBoxNormalMat;
}

void ShelfSelector::UpdateCapacityUI() {
    // Cleared ahead of the early return, or a play table would come back here from OnLayout on
    // every frame once the flag was up.
    m_IsRedrawDue = false;
    if (m_IsPlayTable)
        return;
    m_CurrentCapacity = std::max(InventoryBase::GetShelfCurrentCapacity(m_ShelfType), 0);
    m_MaxCapacity = InventoryBase::GetShelfMaxCapacity(m_ShelfType);
    const int percent = ShelfPercent(m_CurrentCapacity, m_MaxCapacity);
    // The text is rewritten on a change of percentage, while the slots below are checked every
    // time: the mix of items can shift at the same percentage, and 199 and 200 of 200 both read
    // 100.
    if (percent != m_ShownPercent) {
        m_ShownPercent = percent;
        m_CapacityText->SetText(std::to_string(percent) + "%");
        m_CapacityText->m_Color = m_ColorLevel.at(static_cast<std::size_t>(ShelfColorLevel(percent)));
    }
    UpdateMesh();
}

void ShelfSelector::UpdateMesh() {
    ItemCounts counts{};
    for (std::size_t item = 0; item < counts.size(); ++item)
        counts[item] = InventoryBase::GetShelfItemAmount(m_ShelfType, static_cast<EItemType>(item));
    List<EItemType> arranged = ArrangeDisplay(m_ShelfDisplayedItemType, counts, m_MaxCapacity);
    for (int slot = 0; slot < arranged.Count(); ++slot) {
        if (arranged[slot] == m_ShelfDisplayedItemType[slot])
            continue;
        // An emptied slot gets a default ItemMeshData, which takes the old model off the renderer.
        const ItemMeshData model =
            arranged[slot] == EItemType::None ? ItemMeshData{} : InventoryBase::GetItemMeshData(arranged[slot]);
        m_MeshList[slot]->m_Mesh = model.mesh;
        m_MeshList[slot]->m_Material = model.material;
    }
    m_ShelfDisplayedItemType = std::move(arranged);
}

void ShelfSelector::HideAllItemMesh() {
    for (MeshRenderer* slot : m_MeshList) {
        slot->m_Mesh = {};
        slot->m_Material = {};
    }
    // Has to be reset with the meshes: UpdateMesh skips slots whose listed item is unchanged, and
    // would leave them blank after restocking with the same item.
    m_ShelfDisplayedItemType.assign(m_MeshList.size(), EItemType::None);
}

float ShelfSelector::GetPercentFull() const {
    // Uses the figures of the last UpdateCapacityUI, so it lags behind stock changes until the
    // redraw. 30 of 120 gives 0.25; without a capacity it reads as full.
    return m_MaxCapacity > 0 ? static_cast<float>(m_CurrentCapacity) / static_cast<float>(m_MaxCapacity) : 1;
}

} // namespace ff
