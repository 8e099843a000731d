/*
 * Repeats the system's read and write until the whole file has gone through, since one call may
 * move fewer bytes than it was asked to, and starts a call again when a signal interrupts it
 * (EINTR).
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace ff {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t most) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::string bytes;
    char chunk[kChunkBytes];
    while (bytes.size() < most) {
        // Asks for no more than is still wanted: with `most` at 100000, a full first read of 65536
        // bytes leaves 34464.
        const ssize_t count = ::read(descriptor, chunk, std::min(sizeof chunk, most - bytes.size()));
        if (count > 0)
            bytes.append(chunk, static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    ::close(descriptor);
    return bytes;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const bool isWritten = WriteAll(descriptor, bytes);
    // The close stands first in the test so that it runs even after a failed write. Its own
    // failure counts too.
    return ::close(descriptor) == 0 && isWritten;
}

} // namespace ff
