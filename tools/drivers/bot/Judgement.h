// The rules of thumb by which the bot spends. They read only what the screens show, and work out no best plan.
#pragma once

#include "core/tables/StockItemData_Datatome.h"
#include "playtest/Plain.h"

namespace ff::bot {

double Coins();
/// How many kinds of item can be ordered.
int SupplyCount();
int UnlockedPieceCount();
bool HasGhostToPlace();

bool WantsUpgrade(const UpgradeDataList& upgrade, bool isDestinyPower);
/// Whichever shelf or table is unlocked next: they cost the same.
bool WantsNewPiece();
/// The next level of an unlocked shelf or table.
bool WantsLevel(EShelfType piece, int room);
/// Shelf space goes to the dearest items, and to what a target asks for.
bool WantsOnShelves(EItemType item);
/// Once the run has nothing new to show.
bool WantsReborn();

} // namespace ff::bot
