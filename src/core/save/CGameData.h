// The save record: a copy of everything in the player state that outlasts the run.
#pragma once

#include "core/save/SavedMembers.h"

namespace ff {

class CGameData {
public:
    /// The record that saving fills and writes.
    static CGameData instance;

    /// Advances the save counter, fills this record and writes `instance`. False if the file could not be written.
    bool SaveGameData(bool isBackup = false);
    /// Fills this record from the player state.
    void SetLoadData();
    /// Copies `CSaveLoad::m_SavedGame` into the player state, repairs it, and announces the balances.
    static void PropagateLoadData();

    SaveRecord m_Members = MakeEmptySaveRecord();
};

} // namespace ff
