/*
 * Keeps a file in the data folder open between lines and counts its bytes, so that it is put aside
 * before a line would take it past the limit.
 */
#include "host/device/BoundedLog.h"

#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace ff::host {

void BoundedLog::Append(std::string_view line) {
    if (!DataFolder::HasRoot())
        return;
    if (m_File < 0)
        Open();
    line = line.substr(0, kMostBytes - 1);
    // The line's end counts too: with 262000 bytes held, 143 more still fit, while 144 start a new
    // file.
    if (m_Bytes + line.size() >= kMostBytes) {
        Close();
        if (!DataFolder::Move(m_Name, m_Name + std::string(kOlderSuffix)))
            return;
        Open();
    }
    // The line and its end in one write.
    std::string written(line);
    written += '\n';
    if (m_File >= 0)
        WriteAll(m_File, written);
    m_Bytes += written.size();
}

void BoundedLog::Open() {
    const std::filesystem::path path = DataFolder::PathOf(m_Name);
    m_File = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // What an earlier run left counts towards the limit.
    m_Bytes = error ? 0 : size;
}

void BoundedLog::Close() {
    if (m_File >= 0)
        ::close(m_File);
    m_File = -1;
}

} // namespace ff::host
