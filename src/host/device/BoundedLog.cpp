#include "host/device/BoundedLog.h"

#include "platform/storage/DataFolder.h"

namespace ff::host {

void BoundedLog::Append(std::string_view line) {
    if (!DataFolder::HasRoot())
        return;
    if (!m_File.is_open())
        Open();
    line = line.substr(0, kMostBytes - 1);
    if (m_Bytes + line.size() >= kMostBytes) {
        m_File.close();
        if (!DataFolder::Move(m_Name, m_Name + ".1"))
            return;
        Open();
    }
    m_File << line << std::endl;
    m_Bytes += line.size() + 1;
}

void BoundedLog::Open() {
    const std::filesystem::path path = DataFolder::PathOf(m_Name);
    m_File.open(path, std::ios::app);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    m_Bytes = error ? 0 : size;
}

} // namespace ff::host
