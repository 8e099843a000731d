#include "server/rules/SpecialEvents.h"

#include "platform/backend/Prices.h"
#include "server/rules/PlayerData.h"

#include <algorithm>
#include <limits>

namespace ff::server {
namespace {

constexpr const char* kJoined = "SPEventIndex";
constexpr const char* kFinished = "SPEventIndexLast";
constexpr const char* kPoints = "SPEventData1";
constexpr const char* kClaimed = "SPEventData2";
constexpr const char* kSeason = "SPEventSeason";
constexpr const char* kStartDay = "SPEventStartDay";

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

int ClaimMilestone(const Request& request, PlayerRecord& record, const SpecialEventPrices& prices) {
    const int milestone = record.shown.Int(kClaimed);
    Require(milestone >= 0 && milestone < std::ssize(prices.milestoneGems), EBackendError::NotAllowed,
            "Every milestone has been claimed");
    Require(DayOf(request.now) - milestone >= record.hidden.Int(kStartDay), EBackendError::NotAllowed,
            "The milestone has not opened yet");
    record.shown.Add(kClaimed, 1);
    return record.Credit(prices.milestoneGems[static_cast<std::size_t>(milestone)]);
}

int Finish(PlayerRecord& record, int eventId, int pointsToConvert) {
    if (record.shown.Int(kFinished) == eventId)
        return 0;
    record.shown.Set(kFinished, eventId);
    const SpecialEventPrices& prices = Prices::Get().SpecialEvent(eventId);
    const int cards = std::max(0, std::min(pointsToConvert, record.shown.Int(kPoints))) / prices.pointsPerCard;
    const std::int64_t gems = std::int64_t{cards} * prices.gemsPerCard;
    return record.Credit(static_cast<int>(std::min<std::int64_t>(gems, std::numeric_limits<int>::max())));
}

} // namespace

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

    switch (kind) {
    case ESpecialEventStep::Join: return 0;
    case ESpecialEventStep::AddPoints: record.shown.Add(kPoints, std::max(0, value)); return record.shown.Int(kPoints);
    case ESpecialEventStep::ClaimMilestone:
    case ESpecialEventStep::ClaimGemMilestone:
        return ClaimMilestone(request, record, Prices::Get().SpecialEvent(eventId));
    case ESpecialEventStep::Finish: return Finish(record, eventId, value);
    }
    throw Refusal(EBackendError::InvalidRequest, "There is no such step");
}

} // namespace ff::server
