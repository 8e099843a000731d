#include "core/save/CSaveLoad.h"

#include "core/save/CGameData.h"
#include "core/save/SaveFormat.h"
#include "platform/Log.h"
#include "platform/data/DataError.h"
#include "platform/storage/DataFolder.h"

namespace ff {
namespace {

bool Write(std::string_view fileName) {
    CSaveLoad::m_SavedGame = CGameData::instance;
    return DataFolder::Write(fileName, EncodeSave(CSaveLoad::m_SavedGame.m_Members));
}

bool Read(std::string_view fileName) {
    if (!DataFolder::Exists(fileName))
        return false;
    if (const std::optional<std::string> bytes = DataFolder::Read(fileName)) {
        if (bytes->empty())
            return false;
        try {
            CSaveLoad::m_SavedGame.m_Members = DecodeSave(*bytes);
            return true;
        } catch (const DataError& error) {
            Log::Error("{} is damaged: {}", DataFolder::PathOf(fileName).string(), error.what());
        }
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
    return Read(m_FileName);
}

bool CSaveLoad::LoadBackup() {
    return Read(m_BackupFileName);
}

void CSaveLoad::Delete() {
    DataFolder::Delete(m_FileName);
}

void CSaveLoad::DeleteBackup() {
    DataFolder::Delete(m_BackupFileName);
}

} // namespace ff
