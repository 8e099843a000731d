/*
 * Reads an event's milestones from the data file and the price list, and works out from plain
 * numbers which day the event is on and whether a milestone may be claimed. Nothing here keeps
 * state, so callers pass in the progress they know of.
 */
#include "management/events/SpecialEventRules.h"

#include "core/numbers/DurationParts.h"
#include "platform/Numeric.h"
#include "platform/backend/Prices.h"
#include "platform/data/JsonReader.h"

namespace ff {

List<Milestone> LoadMilestones(int eventId) {
    // The backend pays the gems, so those are in the price list.
    const Prices& prices = Prices::Get();
    const List<int> gems = prices.SpecialEvent(eventId).milestoneGems;
    const List<JsonReader> events =
        JsonReader::FromDataFile("special_events.json")["events"].Items(prices.specialEvents.size());

    List<Milestone> milestones;
    // Event ids count from 1 and rows from 0, so event 2 is row 1 and an id of 0 has no row.
    // Inside the loop, the count before the push is the row's own index: the third milestone takes
    // gems[2].
    for (const JsonReader& row : events[eventId - 1]["milestones"].Items(gems.size())) {
        if (row["cards"].AsInt() < 1)
            row["cards"].Fail("must be at least 1");
        milestones.push_back({.cardsRequired = row["cards"].AsInt(),
                              .gems = gems[milestones.Count()],
                              .packs = row.IntOr("packs", 0),
                              .packKind = row.IntOr("packKind", 0),
                              .storePoints = row.IntOr("storePoints", 0),
                              .specialCard = row.IntOr("specialCard", 0)});
    }
    return milestones;
}

int EventDay(double daysTillStart, double secondsTillStart) {
    // The seconds serve only where the days are 0: -180000 seconds make 2.08 days and so day 2.
    // Flooring puts the time before the start on a negative day, half a day early being -1, when
    // no milestone is open.
    return FloorToInt(daysTillStart != 0 ? -daysTillStart : -secondsTillStart / kSecondsPerDay);
}

// The order of the checks decides which refusal is shown. With one milestone claimed on day 3,
// milestone 2 gives EarlierOneFirst if the cards suffice, but NotEnoughCards if they do not.
EClaimVerdict JudgeClaim(int milestone, int claimedCount, int day, bool hasEnoughCards) {
    if (milestone < claimedCount)
        return EClaimVerdict::AlreadyClaimed;
    if (day < milestone)
        return EClaimVerdict::NotOpenYet;
    if (!hasEnoughCards)
        return EClaimVerdict::NotEnoughCards;
    return milestone == claimedCount ? EClaimVerdict::Allowed : EClaimVerdict::EarlierOneFirst;
}

} // namespace ff
