// The special events' milestones, from data/special_events.json, and when one may be claimed.
#pragma once

#include "platform/List.h"

namespace ff {

/// The backend's numbers for the events.
namespace SpecialEventId {
inline constexpr int kNone = 0;
inline constexpr int kGemGala = 1;
inline constexpr int kPumpkinParade = 2;
inline constexpr int kSnowFestival = 3;
} // namespace SpecialEventId

/// Milestone n opens on the event's day n, counted from 0. It has one kind of reward; the others are 0.
struct Milestone {
    int cardsRequired = 0;
    int gems = 0;
    int packs = 0;
    /// 0 to 3 by rarity, 4 to 7 in foil.
    int packKind = 0;
    int storePoints = 0;
    int specialCard = 0;
};

/// Throws DataError.
List<Milestone> LoadMilestones(int eventId);

/// Counted from 0. The days are as of the login, and are 0 where the backend gave none.
int EventDay(double daysTillStart, double secondsTillStart);

/// The refusals come first, in the order of their messages.
enum class EClaimVerdict { AlreadyClaimed, NotOpenYet, EarlierOneFirst, NotEnoughCards, Allowed };
EClaimVerdict JudgeClaim(int milestone, int claimedCount, int day, bool hasEnoughCards);

} // namespace ff
