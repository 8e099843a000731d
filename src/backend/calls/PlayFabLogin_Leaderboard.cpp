// The requests behind the monthly leaderboard: the player's points, the top of the board and the change of season.
#include "backend/login/PlayFabLogin.h"

#include "backend/calls/Grants.h"
#include "backend/calls/Requests.h"
#include "backend/calls/ServerText.h"
#include "backend/leaderboard/LeaderboardRules.h"
#include "core/events/CalendarEvents.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Numeric.h"
#include "platform/backend/Deals.h"

namespace ff {
namespace {

constexpr const char* kStatistic = "GlobalPoint";

using Board = std::shared_ptr<const LeaderboardResult>;

void AnnounceBoard(bool isSuccess, Board board) {
    CEventManager::QueueEvent(
        CFabEvent_GetLeaderboardSuccess(ELeaderboardType::GlobalPoint, isSuccess, std::move(board)));
}

void WarnOfMissingBoard(const BackendErrorPtr&) {
    Log::Warning("Something went wrong OnGetArenaTopLeaderboardFailure");
}

void WarnOfMissingVersion(const BackendErrorPtr&) {
    Log::Warning("Something went wrong OnGetLeaderboardVersionFailure");
}

void AnnounceSeasonResult(const Board& board) {
    // An answer that carried nothing arrives here as null and shows no screen.
    if (!board)
        return;
    const auto own = std::ranges::find(board->entries, PlayFabLogin::m_PlayerPlayFabID, &LeaderboardEntry::playerId);
    // A player who isn't among the fetched places is still announced, with position -1 and a
    // default statValue.
    const LeaderboardEntry entry = own == board->entries.end() ? LeaderboardEntry{.position = -1} : *own;
    CEventManager::QueueEvent(CFabEvent_ShowNewMonthLeaderboardScreen(entry.position, entry.statValue, board->version));
}

// Runs on the current board: a version that differs from the player's stored one means that a
// season has ended. With 4 stored and 5 current, it asks for the board of version 4 and hands it
// to AnnounceSeasonResult. The stored version isn't changed here.
void FetchEndedSeason(const Board& current) {
    if (!current || current->version == CPlayerData::m_LeaderboardVersion)
        return;
    const int ended = SaturatingSubtract(current->version, 1);
    Log::Info("new month leaderboard get previous {}", ended);
    Backend().Call<contract::GetLeaderboard>({kStatistic, ended, kLeaderboardPlaces},
                                             MakeReply<LeaderboardResult>(AnnounceSeasonResult, WarnOfMissingBoard));
}

} // namespace

void PlayFabLogin::GetPlayerLeaderboardStat() {
    if (!PlayerLoginIsValid())
        return;
    // Lowered before the call and raised only by an answer with text, so an empty answer or an
    // error leaves it false.
    m_FinishGetPlayerLeaderboardStat = false;
    const auto apply = [](const std::string& text) {
        m_FinishGetPlayerLeaderboardStat = true;
        // SplitText gives at least one part, so parts[0] exists even for an empty text. "120_35"
        // sets 120 points and offers 35 gems.
        const auto parts = SplitText(text, '_');
        CPlayerData::m_GlobalPoint = m_GlobalPointServer = IntOrZero(parts[0]);
        // Gems can only rise here: 50 on the device stay 50 against 35 from the server, and
        // without a second part they aren't touched.
        if (parts.Count() > 1)
            CPlayerData::m_GemAmount = std::max(CPlayerData::m_GemAmount, IntOrZero(parts[1]));
    };
    CallFunction(std::string(deal::GetPlayerLeaderboardStat::kName), {}, {.onText = apply});
}

// The points leave the cache with the answer, as a grant's goods (GrantGoods.cpp), so that a submission is counted once
// however its answer fares.
void PlayFabLogin::Server_AddGlobalPoint(int amount) {
    if (!PlayerLoginIsValid() || m_IsSubmittingPoints)
        return;
    using D = deal::AddGlobalPoint;
    const std::string key = Grants::NewKey(D::kKey);
    Parameters parameters{D::kPoints(amount)};
    if (!Grants::Keep(key, std::string(D::kName), parameters))
        return;
    // Raised only once the grant is kept. The return above would otherwise leave it up, as onEnd,
    // which lowers it, belongs to the call.
    m_IsSubmittingPoints = true;
    CallFunction(std::string(D::kName), parameters,
                 {.onText = [key](const std::string& text) { Grants::OnAnswer(key, text); },
                  .onEmpty = [key] { Grants::OnFailure(key); },
                  .onError = [key] { Grants::OnFailure(key); },
                  .onEnd = [] { m_IsSubmittingPoints = false; }});
}

void PlayFabLogin::PF_GetGlobalLeaderboard() {
    if (!PlayerLoginIsValid()) {
        AnnounceBoard(false, nullptr);
        return;
    }
    if (!m_CanGetGlobalLeaderboard) {
        // Until the board reopens, callers get the cached one, which may still be null while the
        // first request is on its way.
        AnnounceBoard(true, m_GlobalLeaderboardCachedData);
        return;
    }
    // Closed before the call, so that a second request made meanwhile is answered from the cache.
    m_CanGetGlobalLeaderboard = false;
    const auto onBoard = [](const Board& board) {
        m_GlobalLeaderboardCachedData = board;
        AnnounceBoard(true, board);
    };
    const auto onError = [](const BackendErrorPtr& error) {
        // A failure reopens the board at once instead of making the next try wait for the timer.
        m_CanGetGlobalLeaderboard = true;
        WarnOfMissingBoard(error);
        AnnounceBoard(false, nullptr);
    };
    Backend().Call<contract::GetLeaderboard>({kStatistic, std::nullopt, kLeaderboardPlaces},
                                             MakeReply<LeaderboardResult>(onBoard, onError));
}

void PlayFabLogin::EvaluateLeaderboardReset() {
    if (m_CanGetGlobalLeaderboard)
        return;
    m_GlobalLeaderboardGetResetTimer += Time::Delta();
    if (m_GlobalLeaderboardGetResetTimer >= m_GlobalLeaderboardGetResetTime) {
        m_GlobalLeaderboardGetResetTimer = 0;
        m_CanGetGlobalLeaderboard = true;
    }
}

// The answer goes to FetchEndedSeason, which makes a second request if the version has changed.
void PlayFabLogin::CheckGlobalLeaderboardVersion() {
    // One entry is enough to learn the current version.
    if (PlayerLoginIsValid() && CPlayerData::m_HasFinishedTutorial)
        Backend().Call<contract::GetLeaderboard>({kStatistic, std::nullopt, 1},
                                                 MakeReply<LeaderboardResult>(FetchEndedSeason, WarnOfMissingVersion));
}

} // namespace ff
