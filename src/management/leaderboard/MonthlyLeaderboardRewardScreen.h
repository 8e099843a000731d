// The end of a season: the player's final place, its reward, and then the card that the new season is played for.
// A reward that is not collected is offered again at the next login.
#pragma once

#include "core/enums/EMonsterType.h"
#include "shell/screens/ModalScreen.h"

namespace ff {

class CardUI;
class CollectionChampionScreen;
class Label;
struct CFabEvent_ShowNewMonthLeaderboardScreen;
struct CFabEvent_ValidateMonthlyRewardCallback;

class MonthlyLeaderboardRewardScreen final : public ModalScreen {
public:
    void OpenTop100Screen();
    void OpenNotTop100Screen();
    void OpenNewSeasonScreen();
    void OnPressViewCard();
    void OnPressCollect();

    Handle<CollectionChampionScreen> m_CollectionChampionScreen;
    /// All three lie in the screen's group.
    Handle<SceneObject> m_Top100ScreenGrp, m_NotTop100ScreenGrp, m_NewSeasonScreenGrp;
    Handle<CardUI> m_CardReward, m_NextCardReward;
    Handle<Label> m_LastMonthRankText, m_GemRewardText;

private:
    void OnActivated() override;
    void OnBackKey() override;
    void ShowNewMonthLeaderboardScreen(const CFabEvent_ShowNewMonthLeaderboardScreen& event);
    void ValidateMonthlyRewardCallback(const CFabEvent_ValidateMonthlyRewardCallback& event);

    void OpenOnly(const SceneObject& group);
    void RequestReward();
    void EndCollecting();
    void Grant(int gems);
    bool IsInTop100() const;

    /// 0 for the first place, and -1 outside the top hundred.
    int m_Ranking = -1;
    /// Of the season that has ended.
    int m_LeaderboardVersion = 0;
    EMonsterType m_RewardMonsterType = EMonsterType::None;
    bool m_IsCollecting = false;
    int m_FailAttempt = 0;
};

} // namespace ff
