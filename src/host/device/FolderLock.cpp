/*
 * Holds an exclusive lock on the folder itself from construction to destruction, so no lock file
 * is needed.
 */
#include "host/device/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace ff::host {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // A failure here isn't final: the open below decides, and this error only explains why it
    // failed.
    std::filesystem::create_directories(folder, error);
    m_Descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_Descriptor < 0)
        throw std::runtime_error(fmt::format("can't use the data folder {}: {}", folder.string(),
                                             error ? error.message() : std::strerror(errno)));
    // A file system without locks is no reason not to play.
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(m_Descriptor);
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    close(m_Descriptor);
}

} // namespace ff::host
