/*
 * Loads the backend's settings and works out the season and special event for a given time.
 * EventAt takes its season from SeasonAt, and the kind and length of the event from Prices.
 */
#include "server/rules/BackendRules.h"

#include "platform/backend/Prices.h"
#include "platform/data/JsonReader.h"

#include <algorithm>

namespace ff::server {

using namespace std::chrono;

BackendRules BackendRules::Load() {
    const JsonReader json = JsonReader::FromDataFile("backend.json");
    // A negative keptFreeBytes is raised to 0 before the cast, which would turn -1 into the
    // largest unsigned number and have every change refused for lack of room.
    return {
        .answerDelayFrames = json["answerDelayFrames"].AsInt(),
        .gameVersion = json["gameVersion"].AsString(),
        .ratePromptPower = json["ratePromptPower"].AsInt(),
        .countryCode = json["countryCode"].AsString(),
        .startingGems = json["startingGems"].AsInt(),
        .maxGems = json["maxGems"].AsInt(),
        .maxDestinyLevel = json["maxDestinyLevel"].AsInt(),
        .maxNameLength = json["maxNameLength"].AsInt(),
        .deletionGraceDays = json["deletionGraceDays"].AsInt(),
        .ticketDays = json["ticketDays"].AsInt(),
        .firstSeasonYear = json["firstSeasonYear"].AsInt(),
        .maxPointsPerSubmission = json["maxPointsPerSubmission"].AsInt(),
        .maxPointsPerHour = json["maxPointsPerHour"].AsInt(),
        .pointsCarriedHours = json["pointsCarriedHours"].AsInt(),
        .eventStartDay = json["eventStartDay"].AsInt(),
        .newsCount = json["newsCount"].AsInt(),
        .keptFreeBytes = static_cast<std::uintmax_t>(std::max<std::int64_t>(0, json["keptFreeBytes"].AsInt64())),
        .maxStoredBytesPerPlayer = json["maxStoredBytesPerPlayer"].AsInt64(),
    };
}

int BackendRules::SeasonAt(ServerTime time) const {
    const year_month_day date{floor<days>(time)};
    // With a first year of 2024, March 2025 gives 12 + 2 = 14. Times before the first season give
    // 0.
    const months sinceFirst = date.year() / date.month() - year{firstSeasonYear} / January;
    return std::max(0, static_cast<int>(sinceFirst.count()));
}

ScheduledEvent BackendRules::EventAt(ServerTime time) const {
    const days startOffset{eventStartDay - 1};
    // Shifting back makes each event's month begin on the 1st. With a start day of 10, 5 March
    // falls in February, so the event is the one begun on 10 February.
    const year_month_day shifted{floor<days>(time) - startOffset};
    const Prices& prices = Prices::Get();

    ScheduledEvent event;
    event.start = sys_days{shifted.year() / shifted.month() / 1} + startOffset;
    event.season = SeasonAt(event.start);
    // The kinds take turns by month: of three, season 4 gives 4 % 3 + 1 = 2.
    event.id = event.season % static_cast<int>(prices.specialEvents.size()) + 1;
    event.end = event.start + days{prices.SpecialEvent(event.id).milestoneGems.size()};
    return event;
}

} // namespace ff::server
