// A player's progress through the month's special event.
#pragma once

#include "server/rules/Request.h"

namespace ff::server {

class PlayerData;

/// Counts gems spent while an event that pays for them runs: its points can come to no more.
void NoteGemsSpent(const Request& request, PlayerData& hidden, int gems);

/// Forgets progress in an earlier event, which the game would take for its own when the same kind comes round again.
void DropPastEventProgress(const Request& request);

/// Books one step that the game reports. Returns the points so far for added points, else the gems paid.
int UpdateSpecialEvent(const Request& request, int step, int value);

} // namespace ff::server
