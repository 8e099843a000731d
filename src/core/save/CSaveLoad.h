// The two save files. A write either replaces the whole file or leaves the old one as it was.
#pragma once

#include "platform/storage/DataFolder.h"

#include <string_view>

namespace ff {

class CGameData;

class CSaveLoad {
public:
    static constexpr std::string_view m_FileName = "/savedGames_Debug01.gd";
    static constexpr std::string_view m_BackupFileName = "/savedGames_ClankBackupFileZETRIX.gd";

    /// These write `CGameData::instance`. False if it failed, which is logged.
    static bool Save();
    static bool SaveBackup();

    /// These read into `m_SavedGame`. False if the file is missing, empty, damaged or can't be read; a damaged file is
    /// moved aside, with ".damaged" added to its name, so that no later save destroys it.
    static bool Load();
    static bool LoadBackup();
    /// Why the last load of each file could not read it. None if it was read, or is missing, empty or damaged.
    static inline EFileProblem m_LoadProblem = EFileProblem::None;
    static inline EFileProblem m_BackupLoadProblem = EFileProblem::None;

    static void Delete();
    static void DeleteBackup();

    /// The record that was last read or written.
    static CGameData m_SavedGame;
};

} // namespace ff
