/*
 * Shows the monthly points board, with the player's own row beside the list. Opening the screen
 * fills that row without a rank and asks the backend for the board. The answer arrives as an
 * event, which reads the entries, places the player among them, hands them to a fixed set of rows
 * and scrolls to the top. Points not yet counted by the server are added to the player's total on
 * screen, and are sent at Init and again after a board has arrived.
 */
#include "backend/leaderboard/LeaderboardScreen.h"

#include "backend/leaderboard/LeaderboardUI.h"
#include "backend/login/PlayFabLogin.h"
#include "cards/albums/CollectionChampionScreen.h"
#include "cards/face/CardUI.h"
#include "core/events/CalendarEvents.h"
#include "core/manager/CGameManager.h"
#include "core/numbers/DurationParts.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "platform/Numeric.h"
#include "platform/backend/BackendRecords.h"
#include "platform/ui/Label.h"

namespace ff {

namespace {

// The server's last known count plus the points cached since: 120 counted and 30 cached show as
// 150. The sum saturates, so a huge total can't wrap to a negative one.
int PlayerPoints() {
    return SaturatingAdd(CPlayerData::m_GlobalPoint, CPlayerData::m_GlobalPointCached);
}

void SubmitPointsAbove(int threshold) {
    // The threshold itself is not enough: with 100, a cache of 100 waits, while 101 is sent whole.
    if (CPlayerData::m_GlobalPointCached > threshold)
        PlayFabLogin::Server_AddGlobalPoint(CPlayerData::m_GlobalPointCached);
}

void OpenPopup(SceneObject& popup) {
    SoundManager::GenericMenuOpen();
    popup.SetActive(true);
}

void ClosePopup(SceneObject& popup) {
    SoundManager::GenericMenuClose();
    popup.SetActive(false);
}

Text SeasonTimeLeft() {
    const auto seconds = static_cast<float>(CGameManager::m_TimeTillNextMonth);
    const bool isLastDay = seconds < kSecondsPerDay;
    // A count that has run out, or was never set above 0, gives a dash instead of a time.
    return seconds > 0 ? GameInstance::GetTimeString(seconds, true, true, isLastDay, false) : "-";
}

} // namespace

void LeaderboardScreen::OnCreated() {
    GenericSliderScreen::OnCreated();
    m_LeaderboardUIList = CastUIListTo<LeaderboardUI>();
    SetAllActive({m_LoadingScreen, m_InfoScreen, m_InfoPointScreen}, false);
}

void LeaderboardScreen::OnActivated() {
    GenericSliderScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &LeaderboardScreen::GetLeaderboardSuccess);
}

void LeaderboardScreen::Init() {
    GenericSliderScreen::Init();
    SubmitPointsAbove(0);
}

void LeaderboardScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    // Until the board arrives the row shows the points known so far, without a rank from an
    // earlier visit.
    ShowPlayerRow(LeaderboardUI::kUnranked);
    m_TimeLeftText->SetText(SeasonTimeLeft());
    m_LoadingScreen->SetActive(true);
    PlayFabLogin::PF_GetGlobalLeaderboard();
}

void LeaderboardScreen::OnBackKey() {
    // The champion album lies over this screen, so a back press meant for it must not close
    // anything here. Otherwise each press closes one layer, a popup before the screen.
    if (m_CollectionChampionScreen->m_IsScreenOpen)
        return;
    if (m_InfoScreen->IsActive())
        OnPressCloseInfoScreen();
    else if (m_InfoPointScreen->IsActive())
        OnPressCloseInfoPointScreen();
    else
        CloseScreen();
}

// ---- The list

void LeaderboardScreen::GetLeaderboardSuccess(const CFabEvent_GetLeaderboardSuccess& event) {
    // Fewer points than this can wait for the next login.
    constexpr int kWorthSubmitting = 100;
    if (event.m_LeaderboardType != ELeaderboardType::GlobalPoint || !event.m_IsSuccess)
        return;
    m_LoadingScreen->SetActive(false);
    if (event.m_GetLeaderboardResult) {
        // Reading comes first because it refreshes m_GlobalPoint, from which ArrangeUI works out
        // the player's total.
        ReadBoard(*event.m_GetLeaderboardResult);
        ArrangeUI();
    }
    SubmitPointsAbove(kWorthSubmitting);
    ScrollToTop();
}

void LeaderboardScreen::ReadBoard(const LeaderboardResult& board) {
    m_LeaderboardDataList.clear();
    for (const LeaderboardEntry& entry : board.entries) {
        m_LeaderboardDataList.push_back({entry.position, entry.statValue, entry.displayName, entry.playerId});
        if (entry.playerId == PlayFabLogin::m_PlayerPlayFabID) {
            // Set before the row is drawn, since ShowPlayerRow adds it to the cached points. If
            // the player isn't among the entries, both the count and the row stay as they were.
            CPlayerData::m_GlobalPoint = entry.statValue;
            ShowPlayerRow(entry.position);
        }
    }
}

void LeaderboardScreen::ArrangeUI() {
    const std::string& playerId = PlayFabLogin::m_PlayerPlayFabID;
    // The position 0 is a placeholder: WithPlayerPlaced renumbers the board when it adds the
    // player. With entries of 200, 150 and the player's own 120, a total of 150 drops the old
    // entry and puts the player second, ahead of the equal 150.
    m_LeaderboardDataList =
        WithPlayerPlaced(std::move(m_LeaderboardDataList), {0, PlayerPoints(), CPlayerData::m_PlayerName, playerId});

    for (int index = 0; index < m_LeaderboardUIList.Count(); ++index) {
        LeaderboardUI& row = *m_LeaderboardUIList[index];
        const bool isUsed = m_LeaderboardDataList.HasIndex(index);
        // Rows are reused from one board to the next, so those beyond the last entry go back to
        // the pool group and are hidden. Entries beyond the last row are not shown.
        row.Object().SetParent(isUsed ? m_VerticalLayoutGrp : m_PoolUIGrp);
        row.Object().SetActive(isUsed);
        if (!isUsed)
            continue;
        const LeaderboardData& entry = m_LeaderboardDataList[index];
        row.UpdateUI(entry.playfabID == playerId, entry.position, entry.statValue, entry.playerName);
    }
}

void LeaderboardScreen::ShowPlayerRow(int rank) {
    m_PlayerLeaderboardUI->UpdateUI(true, rank, PlayerPoints(), CPlayerData::m_PlayerName);
}

void LeaderboardScreen::ScrollToTop() {
    m_CanEvaluateMaxScrollPos = false;
    // Both values are reset together, before the group is positioned, so the new list doesn't
    // start from the old scroll place.
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
    Start(EvaluateActiveRestockUIScroller());
    Start(DelayCanEvaluateMaxScrollPos());
}

// ---- The popups

void LeaderboardScreen::OnPressInfoButton() {
    // Chosen at each press, before the popup shows, so the card follows the current leaderboard
    // version. Version 0 gives the monster with value 1, and the choice starts over after
    // kMonsterCount versions.
    m_CardReward->ShowChampionCard(ChampionOfSeason(CPlayerData::m_LeaderboardVersion));
    OpenPopup(*m_InfoScreen);
}

void LeaderboardScreen::OnPressInfoPointButton() {
    OpenPopup(*m_InfoPointScreen);
}

void LeaderboardScreen::OnPressCloseInfoScreen() {
    ClosePopup(*m_InfoScreen);
}

void LeaderboardScreen::OnPressChampionAlbum() {
    m_CollectionChampionScreen->OpenScreen();
}

void LeaderboardScreen::OnPressCloseInfoPointScreen() {
    ClosePopup(*m_InfoPointScreen);
}

} // namespace ff
