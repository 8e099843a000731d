// The two save files. A write either replaces the whole file or leaves the old one as it was.
#pragma once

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

    /// These read into `m_SavedGame`. False if the file is missing, empty or damaged; a damaged file is
    /// moved aside, with ".damaged" added to its name, so that no later save destroys it.
    static bool Load();
    static bool LoadBackup();

    static void Delete();
    static void DeleteBackup();

    /// The record that was last read or written.
    static CGameData m_SavedGame;
};

} // namespace ff
