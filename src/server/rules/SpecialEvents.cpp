#include "server/rules/SpecialEvents.h"

#include "platform/backend/Prices.h"
#include "platform/backend/RecordKeys.h"
#include "server/rules/PlayerData.h"

#include <algorithm>
#include <limits>

namespace ff::server {
namespace {

constexpr const char* kJoined = recordkey::kEvent;
constexpr const char* kFinished = recordkey::kLastEvent;
constexpr const char* kPoints = recordkey::kEventPoints;
constexpr const char* kClaimed = recordkey::kEventClaimed;
constexpr const char* kSeason = "SPEventSeason";
constexpr const char* kStartDay = "SPEventStartDay";
// The gems that the player spent while an event ran, and which event that was.
constexpr const char* kSpent = "SPEventGemsSpent";
constexpr const char* kSpentSeason = "SPEventGemsSpentSeason";
/// A game whose clock runs a little ahead of the server's may report the end this much early.
constexpr std::chrono::minutes kEarlyEnd{1};

void ClearProgress(PlayerRecord& record) {
    for (const char* key : {kJoined, kFinished, kPoints, kClaimed})
        record.shown.Remove(key);
}

/// The event that the caller's progress belongs to. A caller who has none joins the current one, so a lost report of
/// joining costs nothing.
int JoinedEvent(const Request& request, PlayerRecord& record) {
    if (record.shown.Int(kJoined) == 0) {
        const ScheduledEvent event = request.rules.EventAt(request.now);
        record.shown.Set(kJoined, event.id);
        record.hidden.Set(kSeason, event.season);
        record.hidden.Set(kStartDay, DayOf(event.start));
    }
    return record.shown.Int(kJoined);
}

/// The most points that play could have earned in the event so far: a point for each gem that the player spent in it,
/// or the fastest tapping from its start.
std::int64_t MostPoints(const Request& request, const PlayerRecord& record, const ScheduledEvent& event) {
    const SpecialEventPrices& prices = Prices::Get().SpecialEvent(event.id);
    if (prices.countsGemsSpent)
        return record.hidden.Int(kSpentSeason) == event.season ? record.hidden.Int64(kSpent) : 0;
    const auto running = std::clamp(request.now, event.start, event.end) - event.start;
    return std::int64_t{prices.mostPointsPerSecond} * running.count();
}

int AddPoints(const Request& request, PlayerRecord& record, const ScheduledEvent& event, int points) {
    const std::int64_t most =
        std::min<std::int64_t>(MostPoints(request, record, event), std::numeric_limits<int>::max());
    const int before = record.shown.Int(kPoints);
    const std::int64_t asked = std::int64_t{before} + std::max(0, points);
    record.shown.Set(kPoints, std::max<std::int64_t>(before, std::min(asked, most)));
    return record.shown.Int(kPoints);
}

int ClaimMilestone(const Request& request, PlayerRecord& record, const SpecialEventPrices& prices) {
    const int milestone = record.shown.Int(kClaimed);
    Require(milestone >= 0 && milestone < std::ssize(prices.milestoneGems), EBackendError::NotAllowed,
            "Every milestone has been claimed");
    Require(DayOf(request.now) - milestone >= record.hidden.Int(kStartDay), EBackendError::NotAllowed,
            "The milestone has not opened yet");
    record.shown.Add(kClaimed, 1);
    return record.Credit(prices.milestoneGems[static_cast<std::size_t>(milestone)]);
}

/// Once the event is over, and until the next one begins: a player who comes back later has had their progress
/// dropped, and the game starts on the new event.
int Finish(const Request& request, PlayerRecord& record, const ScheduledEvent& event, int pointsToConvert) {
    Require(request.now >= event.end - kEarlyEnd, EBackendError::NotAllowed, "The event has not ended yet");
    const int eventId = event.id;
    if (record.shown.Int(kFinished) == eventId)
        return 0;
    record.shown.Set(kFinished, eventId);
    const SpecialEventPrices& prices = Prices::Get().SpecialEvent(eventId);
    const int cards = std::max(0, std::min(pointsToConvert, record.shown.Int(kPoints))) / prices.pointsPerCard;
    const std::int64_t gems = std::int64_t{cards} * prices.gemsPerCard;
    return record.Credit(static_cast<int>(std::min<std::int64_t>(gems, std::numeric_limits<int>::max())));
}

} // namespace

void NoteGemsSpent(const Request& request, PlayerData& hidden, int gems) {
    const ScheduledEvent event = request.rules.EventAt(request.now);
    if (gems <= 0 || request.now >= event.end || !Prices::Get().SpecialEvent(event.id).countsGemsSpent)
        return;
    if (hidden.Int(kSpentSeason) != event.season) {
        hidden.Set(kSpentSeason, event.season);
        hidden.Set(kSpent, 0);
    }
    hidden.Set(kSpent, hidden.Int64(kSpent) + gems);
}

void DropPastEventProgress(const Request& request) {
    PlayerRecord record(request);
    if (record.hidden.Int(kSeason) < request.rules.EventAt(request.now).season)
        ClearProgress(record);
}

int UpdateSpecialEvent(const Request& request, int step, int value) {
    PlayerRecord record(request);
    const auto kind = static_cast<ESpecialEventStep>(step);
    if (kind == ESpecialEventStep::Join) {
        Require(value == request.rules.EventAt(request.now).id, EBackendError::NotAllowed, "That event is not on");
        DropPastEventProgress(request);
    }
    const int eventId = JoinedEvent(request, record);
    // Progress in an event that has been followed by another is past: the game would drop it at its next login.
    const ScheduledEvent event = request.rules.EventAt(request.now);
    Require(record.hidden.Int(kSeason) == event.season && eventId == event.id, EBackendError::NotAllowed,
            "That event is over");

    switch (kind) {
    case ESpecialEventStep::Join: return 0;
    case ESpecialEventStep::AddPoints: return AddPoints(request, record, event, value);
    case ESpecialEventStep::ClaimMilestone:
    case ESpecialEventStep::ClaimGemMilestone:
        return ClaimMilestone(request, record, Prices::Get().SpecialEvent(eventId));
    case ESpecialEventStep::Finish: return Finish(request, record, event, value);
    }
    throw Refusal(EBackendError::InvalidRequest, "There is no such step");
}

} // namespace ff::server
