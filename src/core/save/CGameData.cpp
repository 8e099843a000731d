/*
 * Copies the saved fields between CPlayerData and a save record, with the SavedMembers table as
 * the map: an entry's position there is its index in the record. Saving advances the counter,
 * takes the copy and hands over to CSaveLoad. Loading starts from CSaveLoad::m_SavedGame, so a
 * file must have been read into it before PropagateLoadData is called.
 */
#include "core/save/CGameData.h"

#include "core/events/CurrencyEvents.h"
#include "core/manager/GameLife.h"
#include "core/save/CSaveLoad.h"
#include "core/save/SaveRepair.h"
#include "core/state/CPlayerData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Numeric.h"

#include <algorithm>
#include <limits>

namespace ff {
namespace {

constexpr int kLastSaveIndex = 999'999'999;

void AdvanceSaveCounter() {
    if (CPlayerData::m_SaveIndex < kLastSaveIndex) {
        ++CPlayerData::m_SaveIndex;
    } else {
        // The index after 999,999,999 is 0, and the cycle goes up by one instead.
        CPlayerData::m_SaveIndex = 0;
        CPlayerData::m_SaveCycle = SaturatingAdd(CPlayerData::m_SaveCycle, 1);
    }
}

bool IsLoaded(const SaveRecord& record, int index) {
    const SavedMember& member = SavedMembers()[index];
    // A member tied to another is loaded exactly when that one is, so such ties must not form a
    // loop.
    if (!member.loadedWith.empty())
        return IsLoaded(record, FindSavedMember(member.loadedWith));
    return std::visit(
        [&](const auto& value) {
            // Lists count as loaded by their length, other values by the table's fixed flag.
            if constexpr (requires { value.Count(); })
                return value.Count() >= member.fewestEntries;
            else
                return member.isLoaded;
        },
        record[index]);
}

void AddToSaved(SaveRecord& record, std::string_view member, int amount, int cap) {
    int& saved = std::get<int>(record[FindSavedMember(member)]);
    saved = std::clamp(SaturatingAdd(saved, amount), 0, cap);
}

} // namespace

CGameData CGameData::instance;

bool CGameData::SaveGameData(bool isBackup) {
    Log::Info("SaveGameData");
    AdvanceSaveCounter();
    SetLoadData();
    Log::Info("SetLoadData finish");
    if (!(isBackup ? CSaveLoad::SaveBackup() : CSaveLoad::Save()))
        return false;
    Log::Info("CSaveLoad.Save() finish");
    return true;
}

void CGameData::SetLoadData() {
    for (int index = 0; const SavedMember& member : SavedMembers())
        std::visit([&](const auto* field) { m_Members[index++] = *field; }, member.field);
    // Fame still waiting to be collected goes into the record as if already collected, while the
    // player state keeps it waiting: 40 points with 5 to collect are saved as 45, if the cap
    // allows.
    if (CPlayerData::m_FameToCollect > 0) {
        AddToSaved(m_Members, "m_FamePoint", CPlayerData::m_FameToCollect, CPlayerData::kMaxFame);
        AddToSaved(m_Members, "m_TotalFameAdd", CPlayerData::m_FameToCollect, std::numeric_limits<int>::max());
    }
}

void CGameData::PropagateLoadData() {
    const SaveRecord& record = CSaveLoad::m_SavedGame.m_Members;
    for (int index = 0; index < record.Count(); ++index)
        if (IsLoaded(record, index))
            std::visit([&]<class T>(T* field) { *field = std::get<T>(record[index]); }, SavedMembers()[index].field);

    CPlayerData::SetPlayerName(CPlayerData::m_PlayerName);
    if (Application::m_DeviceKind == EDeviceKind::Ios)
        CPlayerData::m_EnableTopUIOffset = GameLife::HasNotchPhone();
    // The repair comes before the events, so that they carry balances that are already corrected.
    RepairPlayerState();

    CEventManager::QueueEvent(CEventPlayer_SetGem(CPlayerData::m_GemAmount));
    CEventManager::QueueEvent(CEventPlayer_SetFame(CPlayerData::m_FamePoint));
    CEventManager::QueueEvent(CEventPlayer_SetCoin(CPlayerData::m_CoinValue));
}

} // namespace ff
