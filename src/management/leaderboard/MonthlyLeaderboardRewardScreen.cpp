/*
 * Shows how the ended season went in one of three panels and collects the reward from the server.
 * ShowNewMonthLeaderboardScreen stores the rank and version that the later steps read, then picks
 * the panel. OnPressCollect locks out further presses while RequestReward and its callback repeat
 * failed requests. EndCollecting releases that lock on every way out, and only a success goes on
 * to Grant and the new season's panel.
 */
#include "management/leaderboard/MonthlyLeaderboardRewardScreen.h"

#include "backend/calls/AwaitAnswer.h"
#include "backend/calls/UpdatingServerScreen.h"
#include "backend/leaderboard/LeaderboardRules.h"
#include "backend/login/PlayFabLogin.h"
#include "cards/albums/CollectionChampionScreen.h"
#include "cards/face/CardUI.h"
#include "core/events/CalendarEvents.h"
#include "core/sound/SoundManager.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/backend/Prices.h"
#include "platform/ui/Label.h"
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

namespace ff {

void MonthlyLeaderboardRewardScreen::OnActivated() {
    ModalScreen::OnActivated();
    CEventManager::ListenWhileActive(this, &MonthlyLeaderboardRewardScreen::ShowNewMonthLeaderboardScreen);
}

// Leaving a reward uncollected takes a deliberate tap.
void MonthlyLeaderboardRewardScreen::OnBackKey() {
    if (m_NewSeasonScreenGrp->IsActive())
        CloseScreen();
}

bool MonthlyLeaderboardRewardScreen::IsInTop100() const {
    return m_Ranking >= 0 && m_Ranking < kLeaderboardPlaces;
}

// ---- The three panels

void MonthlyLeaderboardRewardScreen::ShowNewMonthLeaderboardScreen(
    const CFabEvent_ShowNewMonthLeaderboardScreen& event) {
    // Both are stored before the cases below, since IsInTop100 reads the rank and RequestReward
    // sends both.
    m_Ranking = event.m_Rank;
    m_LeaderboardVersion = event.m_Version;
    // The order of the cases matters: a listed player gets the reward panel even when the stored
    // version is still 0.
    if (!CPlayerData::m_HasFinishedTutorial)
        OnCloseScreen();
    else if (IsInTop100())
        OpenTop100Screen();
    else if (CPlayerData::m_LeaderboardVersion == 0)
        OnPressCollect(); // A new account has no season to look back on.
    else
        OpenNotTop100Screen();
}

void MonthlyLeaderboardRewardScreen::OpenTop100Screen() {
    const Prices& prices = Prices::Get();
    const int destinyLevel = CPlayerData::m_UpgradeList[EUpgradeType::DestinyExtraGem];
    m_LastMonthRankText->SetText(Text::Number(m_Ranking + 1));
    // This amount is only for display. The gems that Grant shows are those named in the server's
    // answer.
    m_GemRewardText->SetText(Text::Number(prices.WithDestinyBonus(prices.MonthlyGems(m_Ranking), destinyLevel)));
    // Kept in the member because OnPressViewCard and RequestReward need the same card later.
    m_RewardMonsterType = ChampionOfSeason(CPlayerData::m_LeaderboardVersion);
    m_CardReward->ShowChampionCard(m_RewardMonsterType);
    OpenOnly(*m_Top100ScreenGrp);
}

void MonthlyLeaderboardRewardScreen::OpenNotTop100Screen() {
    OpenOnly(*m_NotTop100ScreenGrp);
}

void MonthlyLeaderboardRewardScreen::OpenNewSeasonScreen() {
    // The same expression as in OpenTop100Screen, so it gives the next card only once the stored
    // season has moved on. Call it after the answer.
    m_NextCardReward->ShowChampionCard(ChampionOfSeason(CPlayerData::m_LeaderboardVersion));
    OpenOnly(*m_NewSeasonScreenGrp);
}

// Panels are compared by address, so exactly one stays on, provided that `group` is one of the
// three.
void MonthlyLeaderboardRewardScreen::OpenOnly(const SceneObject& group) {
    for (SceneObject* panel : {m_Top100ScreenGrp, m_NotTop100ScreenGrp, m_NewSeasonScreenGrp})
        panel->SetActive(panel == &group);
    OnOpenScreen();
}

void MonthlyLeaderboardRewardScreen::OnPressViewCard() {
    m_CollectionChampionScreen->OpenScreenWithTempCardAdded(m_RewardMonsterType);
}

// ---- Collecting

void MonthlyLeaderboardRewardScreen::OnPressCollect() {
    // The exchange sets the flag and tests its old value in one step, so a second tap during a
    // request sends nothing.
    if (std::exchange(m_IsCollecting, true))
        return;
    UpdatingServerScreen::OpenScreen();
    SoundManager::GenericConfirm();
    RequestReward();
}

void MonthlyLeaderboardRewardScreen::RequestReward() {
    // The version sent is one past the ended season's: 4 goes out as 5. Outside the listed places
    // no card is asked for.
    const RequestId request = PlayFabLogin::Server_ValidateMonthlyReward(
        m_Ranking, m_LeaderboardVersion + 1, IsInTop100() ? m_RewardMonsterType : EMonsterType::None);
    // If waiting can't begin, the lock must be undone here; otherwise every later press would be
    // refused.
    if (!AwaitAnswer(request, this, &MonthlyLeaderboardRewardScreen::ValidateMonthlyRewardCallback))
        EndCollecting();
}

void MonthlyLeaderboardRewardScreen::ValidateMonthlyRewardCallback(
    const CFabEvent_ValidateMonthlyRewardCallback& event) {
    constexpr int kRepeats = 5;
    // The first request plus five repeats make six at most: the sixth failure finds the count at 5
    // and gives up.
    if (!event.m_IsSuccess && m_FailAttempt < kRepeats) {
        ++m_FailAttempt;
        Log::Info("ValidateMonthlyRewardCallback failed");
        return RequestReward();
    }
    // Clears the lock and the count before anything opens. After the last failure the panel stays,
    // and a new tap starts with a full set of repeats.
    EndCollecting();
    if (event.m_IsSuccess)
        Grant(event.m_GemAmount);
}

void MonthlyLeaderboardRewardScreen::EndCollecting() {
    m_IsCollecting = false;
    m_FailAttempt = 0;
    UpdatingServerScreen::CloseScreen();
}

// The card, the season and the gems come with the answer itself, which saves them.
void MonthlyLeaderboardRewardScreen::Grant(int gems) {
    OpenNewSeasonScreen();
    CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType::Gem, gems);
}

} // namespace ff
