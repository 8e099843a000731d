#include "core/manager/ResetGame.h"

#include "core/state/CPlayerData.h"
#include "lifecycle/manager/CGameManager.h"
#include "platform/storage/Preferences.h"

namespace ff {

void ResetGame::ResetGameData() {
    Preferences::SetInt(CGameManager::kResetGameKey, 1);
    CPlayerData::ResetData();
}

} // namespace ff
