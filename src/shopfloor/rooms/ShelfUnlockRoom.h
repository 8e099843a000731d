// The lock on a closed room. It counts the shelves that must be bought first, offers the room once they all are,
// and plays the opening.
#pragma once

#include "platform/List.h"
#include "platform/scene/Component.h"

namespace ff {

class Label;
class ShelfScreen;
class ShelfSelector;
struct CEventPlayer_FinishHideLoadingScreen;
struct CEventPlayer_ShelfUnlocked;
struct CFabEvent_FinishPlayfabDataLoading;

class ShelfUnlockRoom : public Component {
public:
    static constexpr int kOpeningFame = 1000;

    void Init();
    int GetUnlockedCount() const;
    /// Whether every required shelf is unlocked.
    bool CheckIsUnlocked() const;
    void UpdateUnlockedShelfText();
    /// Opens the room, if it is due.
    void ShowUnlockRoom();
    void OnUnlockRoom();
    /// No tap opens the lock: only buying its shelves does.
    void OnPressButton() {}
    /// Reports the room's achievement as complete.
    void ReportAchievement() const;

    int m_RoomIndex = 0;
    List<Handle<ShelfSelector>> m_ShelfUnlockRequiredList;
    /// The furniture inside.
    List<Handle<ShelfSelector>> m_RoomShelfList;
    /// The sign.
    Handle<SceneObject> m_ScreenGrp;
    Handle<ShelfScreen> m_ShelfScreen;
    Handle<SceneObject> m_FocusTarget;
    Handle<SceneObject> m_UnlockVFX;
    Handle<SceneObject> m_UnlockWaypointGrp;
    Handle<Label> m_UnlockedShelfCountText;

private:
    void OnActivated() override;
    void OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&);
    void OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&);
    void OnShelfUnlocked(const CEventPlayer_ShelfUnlocked&);

    void OfferRoomIfDue();
    void ShowFurniture(bool isShown);
    Routine PlayOpening();

    bool m_HasInit = false;
    /// True from the start of the opening.
    bool m_IsUnlocked = false;
};

} // namespace ff
