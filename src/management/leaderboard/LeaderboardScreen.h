// The month's hundred best shops, with the player's own row pinned below. It also sends in the points earned.
#pragma once

#include "backend/leaderboard/LeaderboardRules.h"
#include "shell/screens/GenericSliderScreen.h"

namespace ff {

class CardUI;
class CollectionChampionScreen;
class Label;
class LeaderboardUI;
struct CFabEvent_GetLeaderboardSuccess;
struct LeaderboardResult;

class LeaderboardScreen final : public GenericSliderScreen {
public:
    void Init() override;

    void OnPressInfoButton();
    void OnPressInfoPointButton();
    void OnPressCloseInfoScreen();
    void OnPressCloseInfoPointScreen();
    void OnPressChampionAlbum();

    /// The rows in the pool.
    int m_MaxUIShownAmount = kLeaderboardPlaces;
    Handle<LeaderboardUI> m_PlayerLeaderboardUI;
    Handle<SceneObject> m_LoadingScreen;
    Handle<Label> m_TimeLeftText;
    /// The popups that tell the season's rewards, and how points are earned.
    Handle<SceneObject> m_InfoScreen, m_InfoPointScreen;
    Handle<CardUI> m_CardReward;
    Handle<CollectionChampionScreen> m_CollectionChampionScreen;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnOpenScreen() override;
    void OnBackKey() override;
    void GetLeaderboardSuccess(const CFabEvent_GetLeaderboardSuccess& event);

    void ReadBoard(const LeaderboardResult& board);
    void ArrangeUI();
    void ShowPlayerRow(int rank);
    void ScrollToTop();

    List<Handle<LeaderboardUI>> m_LeaderboardUIList, m_ActiveLeaderboardUIList;
    List<LeaderboardData> m_LeaderboardDataList;
    /// The player's entry in the last answer, if that had one.
    LeaderboardData m_PlayerLeaderboardData;
    bool m_IsPlayerInServerLeaderboard = false;
};

} // namespace ff
