/*
 * Keeps one room closed until its required shelves are bought, then opens it in a timed sequence.
 * Saved data decides the starting state in `Init`; after that, the end of the loading screen and
 * each shelf purchase refresh the count and may offer the room on a screen. `ShowUnlockRoom`
 * records the room, moves the camera and runs `PlayOpening`, which reveals the furniture, grants
 * fame, saves and finally hides the lock. `m_IsUnlocked` guards both the offer and the opening
 * against a repeat.
 */
#include "shopfloor/rooms/ShelfUnlockRoom.h"

#include <algorithm>

#include "backend/cloudsave/PlayFabSaveData.h"
#include "core/events/AppEvents.h"
#include "core/events/CurrencyEvents.h"
#include "core/events/ServiceEvents.h"
#include "core/events/ShopEvents.h"
#include "core/manager/GameLife.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/ui/Label.h"
#include "shopfloor/furniture/ShelfSelector.h"
#include "shopfloor/hub/ShopGameMode.h"
#include "shopfloor/hub/Upstairs.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {
namespace {

constexpr float kOpeningFieldOfView = 25;
// Seconds.
constexpr float kOpeningBeat = 0.5f;
constexpr float kEffectLength = 12.5f;

} // namespace

void ShelfUnlockRoom::OnActivated() {
    CEventManager::ListenWhileActive(this, &ShelfUnlockRoom::OnFinishPlayfabDataLoading);
    CEventManager::ListenWhileActive(this, &ShelfUnlockRoom::OnFinishHideLoadingScreen);
    CEventManager::ListenWhileActive(this, &ShelfUnlockRoom::OnShelfUnlocked);
}

void ShelfUnlockRoom::Init() {
    m_HasInit = true;
    // Rooms open in number order: with 3 stored, the locks of rooms 1 to 3 hide and their
    // furniture shows.
    m_IsUnlocked = CPlayerData::m_UnlockedRoom >= m_RoomIndex;
    Object().SetActive(!m_IsUnlocked);
    ShowFurniture(m_IsUnlocked);
    if (m_IsUnlocked)
        ReportAchievement();
}

void ShelfUnlockRoom::ReportAchievement() const {
    static const List<EAchievementID> kByRoom{EAchievementID::achievementUnlockRoom1,
                                              EAchievementID::achievementUnlockRoom2,
                                              EAchievementID::achievementUnlockRoom3};
    // Rooms count from 1 and the list from 0; a room outside 1 to 3 reports nothing.
    if (kByRoom.HasIndex(m_RoomIndex - 1))
        CEventManager::Instance()->OnNotify(CEventPlayer_AchievementProgress(kByRoom[m_RoomIndex - 1], 100, true));
}

int ShelfUnlockRoom::GetUnlockedCount() const {
    return static_cast<int>(std::count_if(m_ShelfUnlockRequiredList.begin(), m_ShelfUnlockRequiredList.end(),
                                          [](const ShelfSelector* shelf) { return shelf->m_IsShelfUnlocked; }));
}

bool ShelfUnlockRoom::CheckIsUnlocked() const {
    // With no required shelves this is 0 of 0, so the room is due at once.
    return GetUnlockedCount() == m_ShelfUnlockRequiredList.Count();
}

void ShelfUnlockRoom::UpdateUnlockedShelfText() {
    m_UnlockedShelfCountText->SetText(std::to_string(GetUnlockedCount()) + "/" +
                                      std::to_string(m_ShelfUnlockRequiredList.Count()));
}

void ShelfUnlockRoom::OnFinishPlayfabDataLoading(const CFabEvent_FinishPlayfabDataLoading&) {
    Init();
}

void ShelfUnlockRoom::OnFinishHideLoadingScreen(const CEventPlayer_FinishHideLoadingScreen&) {
    // The saved room number comes first: without it, a room that is open would be offered again.
    if (!m_HasInit)
        Init();
    UpdateUnlockedShelfText();
    OfferRoomIfDue();
}

void ShelfUnlockRoom::OnShelfUnlocked(const CEventPlayer_ShelfUnlocked&) {
    UpdateUnlockedShelfText();
    OfferRoomIfDue();
}

// Also runs after loading, so a room whose shelves were all bought but that was never opened is
// offered again.
void ShelfUnlockRoom::OfferRoomIfDue() {
    if (m_IsUnlocked || !CheckIsUnlocked())
        return;
    Upstairs::OpenUnlockedRoomScreen(*m_ShelfScreen, this);
}

void ShelfUnlockRoom::ShowUnlockRoom() {
    if (m_IsUnlocked || !CheckIsUnlocked())
        return;
    // Set before the sequence starts, so a second call during the opening stops above.
    m_IsUnlocked = true;
    // Never lowers the number: opening room 2 when 3 is stored leaves 3.
    CPlayerData::m_UnlockedRoom = std::max(CPlayerData::m_UnlockedRoom, m_RoomIndex);
    ShopGameMode::Instance()->SetCameraToViewTarget(m_FocusTarget, kOpeningFieldOfView);
    Start(PlayOpening());
}

Routine ShelfUnlockRoom::PlayOpening() {
    co_await Wait(kOpeningBeat);
    OnUnlockRoom();

    co_await Wait(kOpeningBeat);
    ShopGameMode::Instance()->DeSelectGameShelf();
    GameInstance::m_CanDragMainMenuSlider = true;
    CEventManager::QueueEvent(CEventPlayer_AddFame(kOpeningFame, false));
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::FamePoint, kOpeningFame, false, true);
    CPlayerData::m_CloudSaveCountdown = 0;
    // The room number was raised in `ShowUnlockRoom`, before the first wait, so it is already in
    // place for this save.
    GameLife::Current().SaveGame(true);
    PlayFabSaveData::SaveCloudData();

    co_await Wait(kEffectLength);
    // Comes 13.5 seconds after the start: two beats of 0.5 and 12.5 for the effect.
    Object().SetActive(false);
}

void ShelfUnlockRoom::OnUnlockRoom() {
    ShowFurniture(true);
    m_ScreenGrp->SetActive(false);
    m_UnlockWaypointGrp->SetActive(true);
    SoundManager::PlayAudio("SFX_OpenChest", 1, 1);
    m_UnlockVFX->SetActive(true);
    // Must follow the raised room number, as `ShelfRoomObject` reads that number when this event
    // arrives.
    CEventManager::QueueEvent(CEventPlayer_NewRoomUnlocked());
}

void ShelfUnlockRoom::ShowFurniture(bool isShown) {
    for (const ShelfSelector* shelf : m_RoomShelfList)
        shelf->Object().SetActive(isShown);
}

} // namespace ff
