#include "core/manager/ResetGame.h"

#include "core/manager/CGameManager.h"
#include "core/state/CPlayerData.h"
#include "platform/storage/Preferences.h"

namespace ff {

void ResetGame::ResetGameData() {
    Preferences::SetInt(CGameManager::kResetGameKey, 1);
    CPlayerData::ResetData();
}

} // namespace ff
