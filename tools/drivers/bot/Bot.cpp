/*
 * Plays the game visit by visit: time away, errands on arrival, then a fixed round of errands
 * until the visit's time is up. Run wraps each errand, so that a failed one costs only a stumble
 * and the next starts from the shop floor. Earnings come in as events and are added to the current
 * visit at once; coins count as live sales until BookAs moves them to another account. The
 * finished visit goes into the diary, whose number of visits also serves as the calendar.
 */
#include "bot/Bot.h"

#include "bot/Judgement.h"
#include "core/events/CurrencyEvents.h"
#include "core/numbers/DurationParts.h"
#include "core/state/CPlayerData.h"
#include "platform/Log.h"

namespace ff::bot {
namespace {

/// From the start of one visit to the start of the next; the night makes up the rest of the day.
constexpr double kHoursBetweenVisits = 3.5;
// With five visits a day this is 24 - 4 * 3.5 = 10 hours.
constexpr double kHoursOvernight = 24 - (kVisitsPerDay - 1) * kHoursBetweenVisits;

bool HasReached(EMilestone milestone) {
    switch (milestone) {
    case EMilestone::Room1: return CPlayerData::m_UnlockedRoom >= 1;
    case EMilestone::Room2: return CPlayerData::m_UnlockedRoom >= 2;
    case EMilestone::Room3: return CPlayerData::m_UnlockedRoom >= 3;
    case EMilestone::FourArtifacts: return CPlayerData::GetUnlockedAncientArtifactAmount() == 4;
    case EMilestone::AllSupplies: return SupplyCount() == kItemTypeCount;
    case EMilestone::TableUpgraded: return std::ranges::max(CPlayerData::m_PlayTableLevelList) > 1;
    case EMilestone::GhostPlaced: return std::ranges::max(CPlayerData::m_GhostCardDisplayedList) > 0;
    case EMilestone::Reborn: return CPlayerData::m_RebornCount > 0;
    case EMilestone::Room2Again: return CPlayerData::m_RebornCount > 0 && CPlayerData::m_UnlockedRoom >= 2;
    case EMilestone::Count: break;
    }
    return false;
}

int RankingPoints() {
    return CPlayerData::m_GlobalPoint + CPlayerData::m_GlobalPointCached;
}

} // namespace

Bot::Bot(Playtest& game) : m_Game(game) {
    m_Game.WaitForShop();
    CEventManager::AddListener(this, &Bot::OnAddCoin);
    CEventManager::AddListener(this, &Bot::OnAddFame);
    CEventManager::AddListener(this, &Bot::OnAddGem);
}

const Visit& Bot::PlayVisit() {
    constexpr Errand kOnArrival[] = {&Bot::BeReborn, &Bot::ClaimDailyReward, &Bot::BuyFoilPack, &Bot::ClaimEventReward};
    constexpr Errand kRound[] = {&Bot::TakeBoosts,     &Bot::OpenPacks,   &Bot::OrderStock,  &Bot::ArrangeShelves,
                                 &Bot::ClaimQuests,    &Bot::BuyUpgrades, &Bot::TakeBoosts,  &Bot::BuyFurniture,
                                 &Bot::OpenGhostPacks, &Bot::PlaceGhost,  &Bot::WatchTheShop};
    // Cleared before the time away, so that what is earned then counts towards the visit that
    // follows it.
    m_Visit = {};
    const double lastStart = std::exchange(m_VisitStart, Time::Now());
    const int pointsBefore = RankingPoints();
    if (!m_Diary.visits.empty())
        StayAway(m_VisitStart - lastStart);
    const int pointsOnArrival = RankingPoints();
    m_Visit.awayRankingPoints = pointsOnArrival - pointsBefore;
    m_Hands.FollowTutorial();

    for (const Errand errand : kOnArrival)
        Run(errand);
    // The clock is checked only between errands, so one begun in time may run past the end of the
    // visit.
    for (std::size_t next = 0; HasTimeLeft(); ++next)
        Run(kRound[next % std::size(kRound)]);

    m_Visit.coins = Coins();
    m_Visit.fame = CPlayerData::m_FamePoint;
    m_Visit.supplies = SupplyCount();
    m_Visit.pieces = UnlockedPieceCount();
    m_Visit.rankingPoints = RankingPoints() - pointsOnArrival;
    // Added last, because StayAway and NoteMilestones take the diary's size as the number of
    // visits already finished.
    return m_Diary.visits.emplace_back(m_Visit);
}

void Bot::StayAway(double secondsPlayed) {
    constexpr double kSecondsToReadReport = 3;
    const bool isMorning = m_Diary.visits.size() % kVisitsPerDay == 0;
    // The interval runs from start to start, so the time played comes off it: after a ten-minute
    // visit, 12600 - 600 = 12000 seconds.
    m_Game.Away((isMorning ? kHoursOvernight : kHoursBetweenVisits) * kSecondsPerHour - secondsPlayed);
    // Closing the report pays the same once more.
    BookAs(m_Visit.awaySales, 2 * m_Visit.liveSales);
    // If the time away brought 100 coins, live sales now stand at -100 and away sales at 200; the
    // second payment brings live sales back to 0.
    m_Game.Wait(kSecondsToReadReport);
    m_Hands.GoToFloor();
    m_Game.Wait(kSecondsToReadReport);
}

void Bot::Run(Errand errand) {
    try {
        (this->*errand)();
    } catch (const PlaytestError& error) {
        // A prompt may come up at any moment, so one such failure is no fault of the game.
        Log::Warning("The bot stumbled in visit {}: {}", m_Diary.visits.size() + 1, error.what());
        ++m_Visit.stumbles;
    }
    // Outside the try block: a failure to get back to the floor is not counted as a stumble but
    // leaves Run.
    m_Hands.GoToFloor();
    NoteMilestones();
}

double Bot::SecondsIntoVisit() const {
    return Time::Now() - m_VisitStart;
}

void Bot::NoteMilestones() {
    // Counts played time only, and caps the current visit so that an overrun does not reach into
    // the next one's minutes. With ten-minute visits, 240 seconds into the third gives 2 * 600 +
    // 240 = 1440 seconds, or minute 24.
    const double seconds =
        static_cast<double>(m_Diary.visits.size()) * kVisitSeconds + std::min(SecondsIntoVisit(), kVisitSeconds);
    for (int index = 0; double& minutes : m_Diary.minutes) {
        // Zero means not reached yet, so the first time stands even if the condition later turns
        // false. The position in the list is the milestone's enum value.
        if (minutes == 0 && HasReached(static_cast<EMilestone>(index)))
            minutes = seconds / kSecondsPerMinute;
        ++index;
    }
}

void Bot::OnAddCoin(const CEventPlayer_AddCoin& event) {
    m_Visit.liveSales += Plain(event.m_CoinValue);
}

void Bot::OnAddFame(const CEventPlayer_AddFame& event) {
    // Negative amounts count as nothing, so this sums gains and not the balance.
    m_Visit.fameEarned += std::max(event.m_FameValue, 0);
}

void Bot::OnAddGem(const CEventPlayer_AddGem& event) {
    m_Visit.gemsEarned += std::max(event.m_GemValue, 0);
}

void Bot::BookAs(double& account, double coins) {
    // May go below zero for a while, when coins are moved before they have all arrived.
    m_Visit.liveSales -= coins;
    account += coins;
}

} // namespace ff::bot
