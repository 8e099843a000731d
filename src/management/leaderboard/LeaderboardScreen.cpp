/*
 * Sends in the player's waiting points, requests the global board at each opening and rebuilds the
 * rows from the answer. Init submits whatever is cached; OnOpenScreen shows a provisional player
 * row and the loading panel until GetLeaderboardSuccess takes over. There ReadBoard must run
 * before ArrangeUI, because it refreshes the stored points from which the player's place is then
 * worked out. Rows are reused from a fixed pool, so a longer board is cut off.
 */
#include "management/leaderboard/LeaderboardScreen.h"

#include "backend/login/PlayFabLogin.h"
#include "cards/albums/CollectionChampionScreen.h"
#include "cards/face/CardUI.h"
#include "core/events/CalendarEvents.h"
#include "core/manager/GameLife.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "core/state/GameInstance.h"
#include "management/leaderboard/LeaderboardUI.h"
#include "platform/Numeric.h"
#include "platform/backend/BackendRecords.h"
#include "platform/ui/Label.h"
#include "shell/screens/Popup.h"

namespace ff {

namespace {

// The stored total plus the points still waiting to be sent: 500 and 30 show as 530. The sum
// saturates instead of overflowing.
int PlayerPoints() {
    return SaturatingAdd(CPlayerData::m_GlobalPoint, CPlayerData::m_GlobalPointCached);
}

// The comparison is strict: with a threshold of 0 a single cached point is sent, while with 100
// exactly 100 points stay and 101 go.
void SubmitPointsAbove(int threshold) {
    if (CPlayerData::m_GlobalPointCached > threshold)
        PlayFabLogin::Server_AddGlobalPoint(CPlayerData::m_GlobalPointCached);
}

// A remaining time of zero or less gives a dash instead of a negative duration.
Text SeasonTimeLeft() {
    const auto seconds = static_cast<float>(GameLife::m_TimeTillNextMonth);
    const bool isLastDay = seconds < kSecondsPerDay;
    return seconds > 0 ? GameInstance::GetTimeString(seconds, true, true, isLastDay, false) : Text("-");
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
    // Until the answer arrives the row has a dash for its rank, beside the points known locally.
    ShowPlayerRow(LeaderboardUI::kUnranked);
    m_TimeLeftText->SetText(SeasonTimeLeft());
    m_LoadingScreen->SetActive(true);
    PlayFabLogin::PF_GetGlobalLeaderboard();
}

void LeaderboardScreen::OnBackKey() {
    // While the champion screen is open the key does nothing here, so one press can't close this
    // screen underneath it.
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
    // Up to so many points can wait for the next login.
    constexpr int kWorthSubmitting = 100;
    if (event.m_LeaderboardType != ELeaderboardType::GlobalPoint || !event.m_IsSuccess)
        return;
    m_LoadingScreen->SetActive(false);
    // A successful answer without a result keeps the rows as they are.
    if (event.m_GetLeaderboardResult) {
        ReadBoard(*event.m_GetLeaderboardResult);
        ArrangeUI();
    }
    SubmitPointsAbove(kWorthSubmitting);
    ScrollToTop();
}

void LeaderboardScreen::ReadBoard(const LeaderboardResult& board) {
    m_LeaderboardDataList.clear();
    for (const LeaderboardEntry& entry : board.entries)
        m_LeaderboardDataList.push_back({entry.position, entry.statValue, entry.displayName, entry.playerId});

    const auto own =
        std::ranges::find(m_LeaderboardDataList, PlayFabLogin::m_PlayerPlayFabID, &LeaderboardData::playfabID);
    m_IsPlayerInServerLeaderboard = own != m_LeaderboardDataList.end();
    if (!m_IsPlayerInServerLeaderboard)
        return;
    m_PlayerLeaderboardData = *own;
    // The board's value replaces the stored total, and PlayerPoints adds the cached points on top
    // again. When the player isn't on the board the method has returned by now, and the stored
    // total stays.
    CPlayerData::m_GlobalPoint = m_PlayerLeaderboardData.statValue;
    ShowPlayerRow(m_PlayerLeaderboardData.position);
}

// Returns every row to the pool before handing any out, so that no row of an earlier, longer list
// stays visible.
void LeaderboardScreen::ArrangeUI() {
    for (LeaderboardUI* row : m_LeaderboardUIList) {
        row->Object().SetActive(false);
        row->Object().SetParent(m_PoolUIGrp);
    }
    m_ActiveLeaderboardUIList.clear();

    const std::string& playerId = PlayFabLogin::m_PlayerPlayFabID;
    // The position of 0 is only a filler; the real one is read back from the list below. The
    // points passed include the cached ones, so the place can differ from the one that ReadBoard
    // showed.
    m_LeaderboardDataList =
        WithPlayerPlaced(std::move(m_LeaderboardDataList), {0, PlayerPoints(), CPlayerData::m_PlayerName, playerId});
    // The row at the foot says the same place as the list.
    const auto own = std::ranges::find(m_LeaderboardDataList, playerId, &LeaderboardData::playfabID);
    // If the player isn't in the list, the pinned row keeps the rank it had.
    if (own != m_LeaderboardDataList.end())
        ShowPlayerRow(own->position);
    for (const LeaderboardData& entry : m_LeaderboardDataList) {
        if (m_ActiveLeaderboardUIList.Count() == m_LeaderboardUIList.Count())
            break;
        // The number of rows in use is also the index of the next free one, so it must be read
        // before the row is added below.
        LeaderboardUI& row = *m_LeaderboardUIList[m_ActiveLeaderboardUIList.Count()];
        row.UpdateUI(entry.playfabID == playerId, entry.position, entry.statValue, entry.playerName);
        row.Object().SetParent(m_VerticalLayoutGrp);
        row.Object().SetActive(true);
        m_ActiveLeaderboardUIList.push_back(row);
    }
}

void LeaderboardScreen::ShowPlayerRow(int rank) {
    m_PlayerLeaderboardUI->UpdateUI(true, rank, PlayerPoints(), CPlayerData::m_PlayerName);
}

void LeaderboardScreen::ScrollToTop() {
    m_CanEvaluateMaxScrollPos = false;
    // Both positions are zeroed together, before the slider is updated, so that no earlier scroll
    // target is left over.
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
    Start(EvaluateActiveRestockUIScroller());
    Start(DelayCanEvaluateMaxScrollPos());
}

// ---- The popups

void LeaderboardScreen::OnPressInfoButton() {
    // Chosen anew at each press, so the card follows a change of season while the game runs.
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
