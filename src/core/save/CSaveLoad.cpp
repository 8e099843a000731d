/*
 * Moves save records between memory and the two files. Both saves go through Write and both loads
 * through Read, differing only in the file name and the problem field that they pass, and
 * m_SavedGame is the record in between.
 */
#include "core/save/CSaveLoad.h"

#include "core/save/CGameData.h"
#include "core/save/SaveFormat.h"
#include "platform/Log.h"
#include "platform/data/DataError.h"
#include "platform/storage/DataFolder.h"

namespace ff {
namespace {

bool Write(std::string_view fileName) {
    // The copy is made before writing, so m_SavedGame changes even if the write fails.
    CSaveLoad::m_SavedGame = CGameData::instance;
    return DataFolder::Write(fileName, EncodeSave(CSaveLoad::m_SavedGame.m_Members));
}

/// Only a file that was read and found damaged is moved aside. One that can't be read now may be read later.
bool Read(std::string_view fileName, EFileProblem& problem) {
    problem = EFileProblem::None;
    if (!DataFolder::Exists(fileName))
        return false;
    const std::optional<std::string> bytes = DataFolder::Read(fileName);
    if (!bytes) {
        problem = DataFolder::LastProblem();
        return false;
    }
    // An empty file counts as no save and stays in place.
    if (bytes->empty())
        return false;
    try {
        // DecodeSave throws before the assignment, so a damaged file leaves m_SavedGame as it was.
        CSaveLoad::m_SavedGame.m_Members = DecodeSave(*bytes);
        return true;
    } catch (const DataError& error) {
        Log::Error("{} is damaged: {}", DataFolder::PathOf(fileName).string(), error.what());
    }
    DataFolder::Move(fileName, fmt::format("{}.damaged", fileName));
    return false;
}

} // namespace

CGameData CSaveLoad::m_SavedGame;

bool CSaveLoad::Save() {
    return Write(m_FileName);
}

bool CSaveLoad::SaveBackup() {
    return Write(m_BackupFileName);
}

bool CSaveLoad::Load() {
    return Read(m_FileName, m_LoadProblem);
}

bool CSaveLoad::LoadBackup() {
    return Read(m_BackupFileName, m_BackupLoadProblem);
}

void CSaveLoad::Delete() {
    DataFolder::Delete(m_FileName);
}

void CSaveLoad::DeleteBackup() {
    DataFolder::Delete(m_BackupFileName);
}

} // namespace ff
