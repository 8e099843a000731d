/*
 * Sets the preference named by GameLife::kResetGameKey to 1, then has CPlayerData reset its data.
 */
#include "core/manager/ResetGame.h"

#include "core/manager/GameLife.h"
#include "core/state/CPlayerData.h"
#include "platform/storage/Preferences.h"

namespace ff {

void ResetGame::ResetGameData() {
    Preferences::SetInt(GameLife::kResetGameKey, 1);
    CPlayerData::ResetData();
}

} // namespace ff
