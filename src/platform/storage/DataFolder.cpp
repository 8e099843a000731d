/*
 * Reads, replaces, moves and deletes files under one root folder through POSIX calls. Write fills
 * and syncs a temporary file beside the target, then renames it over the target, so a failure on
 * the way leaves the old file as it was. The helpers signal failure by returning false with the
 * cause in errno, and LogFailure turns that into a log line and the value of LastProblem. Nothing
 * between a failed step and LogFailure may therefore change errno.
 */
#include "platform/storage/DataFolder.h"

#include "platform/Log.h"
#include "platform/storage/Preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace ff {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::string_view kTemporarySuffix = ".tmp";

fs::path g_Root;
std::function<bool(FileOperation)> g_ShouldFail;
int g_FaultError = EIO;
// Set by failures and not reset by later successes, so it means something only after a call has
// failed.
EFileProblem g_LastProblem = EFileProblem::None;
// Unlike the last problem, this is a lasting state: it makes writes return false until
// SetCopyProblem sets it to None.
EFileProblem g_CopyProblem = EFileProblem::None;

/// Owns an open file descriptor.
class Descriptor {
public:
    // Mode 0600 gives a newly created file to its owner alone, and O_CLOEXEC keeps the descriptor
    // out of programs that the process executes.
    Descriptor(const fs::path& path, int flags) : m_Value(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            ::close(m_Value);
    }

    bool IsOpen() const { return m_Value >= 0; }
    int Get() const { return m_Value; }

private:
    int m_Value;
};

bool MayTry(FileOperation operation) {
    if (g_ShouldFail && g_ShouldFail(operation)) {
        // Makes a simulated failure look like a real one to callers, which read the cause from
        // errno.
        errno = g_FaultError;
        return false;
    }
    return true;
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    if (!MayTry(FileOperation::Create))
        return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen())
        return false;
    while (!bytes.empty()) {
        if (!MayTry(FileOperation::Write))
            return false;
        // A write may take fewer bytes than offered, so only those written are dropped and the
        // loop goes on with the rest. The hook is asked before each chunk, so a test can fail a
        // file half way: 40 KB takes at least three writes.
        const ssize_t written = ::write(file.Get(), bytes.data(), std::min(bytes.size(), kChunkBytes));
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    // The bytes must be on disk before the rename, or a loss of power could leave the new name on
    // incomplete contents.
    return MayTry(FileOperation::Sync) && ::fsync(file.Get()) == 0;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (!MayTry(FileOperation::Rename) || std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    // Makes the new name durable. Not every file system can sync a folder, and the rename stands either way.
    if (const Descriptor folder(to.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen())
        ::fsync(folder.Get());
    return true;
}

/// Leaves errno as it was when it makes nothing.
bool MakeFolderAgain(const fs::path& folder) {
    const int lastError = errno;
    std::error_code error;
    // If the folder is there, the ENOENT had another cause and a second attempt would not help.
    if (fs::exists(folder, error) || !fs::create_directories(folder, error)) {
        errno = lastError;
        return false;
    }
    Log::Warning("The data folder {} had gone, and was made again", folder.string());
    return true;
}

EFileProblem ProblemOf(int error, bool isReading) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return EFileProblem::DiskFull;
    case EROFS: return EFileProblem::ReadOnly;
    case EACCES:
    // The same refusal means different things to the player: on reading, the file is out of reach;
    // on writing, the folder can't be changed.
    case EPERM: return isReading ? EFileProblem::NotPermitted : EFileProblem::ReadOnly;
    default: return EFileProblem::Other;
    }
}

void LogFailure(std::string_view action, const fs::path& path, bool isReading = false) {
    // Taken first, as the calls below may overwrite it.
    const int error = errno;
    g_LastProblem = ProblemOf(error, isReading);
    Log::Error("Could not {} {}: {}", action, path.string(), std::strerror(error));
}

} // namespace

void DataFolder::SetRoot(const fs::path& root) {
    // Set before the preferences are loaded, as they are read from the new folder. It stays set
    // even if the folder can't be made.
    g_Root = root;
    if (HasRoot()) {
        std::error_code error;
        fs::create_directories(root, error);
        if (error)
            Log::Error("Could not make {}: {}", root.string(), error.message());
    }
    Preferences::Load();
}

const fs::path& DataFolder::Root() {
    return g_Root;
}

bool DataFolder::HasRoot() {
    return !g_Root.empty();
}

fs::path DataFolder::PathOf(std::string_view name) {
    // Appending an absolute path would replace the root, so the leading slash is removed: /saves/a
    // under /data becomes /data/saves/a.
    return g_Root / fs::path(name).relative_path();
}

bool DataFolder::Exists(std::string_view name) {
    std::error_code ignored;
    return HasRoot() && fs::exists(PathOf(name), ignored);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    // A missing file is an ordinary answer: nothing is logged, and LastProblem keeps its value.
    if (!Exists(name))
        return std::nullopt;
    const fs::path path = PathOf(name);
    if (!MayTry(FileOperation::Open)) {
        LogFailure("read", path, true);
        return std::nullopt;
    }
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    char chunk[kChunkBytes];
    // If the file did not open, the loop is skipped and errno still holds the reason for
    // LogFailure. An empty file ends at the first read and gives an empty string, not nullopt.
    while (file.IsOpen()) {
        const ssize_t count = ::read(file.Get(), chunk, sizeof chunk);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    LogFailure("read", path, true);
    return std::nullopt;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    if (!HasRoot())
        return false;
    const fs::path path = PathOf(name);
    // In the same folder as the target, because a rename can't cross file systems. For a.sav it is
    // a.sav.tmp.
    const fs::path temporary = fs::path(path) += kTemporarySuffix;
    // The folder was taken away under the running game: it is made again, so that what the game holds is kept.
    if ((WriteAndSync(temporary, bytes) && Rename(temporary, path)) ||
        (errno == ENOENT && MakeFolderAgain(path.parent_path()) && WriteAndSync(temporary, bytes) &&
         Rename(temporary, path))) {
        // The file here already has its new bytes, but the caller is told of a failure while the
        // copy elsewhere is failing.
        if (g_CopyProblem == EFileProblem::None)
            return true;
        g_LastProblem = g_CopyProblem;
        Log::Error("Wrote {}, but its lasting copy is failing", path.string());
        return false;
    }
    // Logged before the temporary file is removed, as unlink may set errno itself.
    LogFailure("write", path);
    ::unlink(temporary.c_str());
    return false;
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
    if (!HasRoot())
        return false;
    if (Rename(PathOf(from), PathOf(to)))
        return true;
    LogFailure("move", PathOf(from));
    return false;
}

bool DataFolder::Delete(std::string_view name) {
    // A file that does not exist counts as deleted, also when there is no root, and the hook is
    // not asked.
    if (!Exists(name) || (MayTry(FileOperation::Delete) && ::unlink(PathOf(name).c_str()) == 0))
        return true;
    LogFailure("delete", PathOf(name));
    return false;
}

EFileProblem DataFolder::LastProblem() {
    return g_LastProblem;
}

void DataFolder::SetCopyProblem(EFileProblem problem) {
    // Logs only when the value changes, so a host may report the same state repeatedly without
    // filling the log.
    if (std::exchange(g_CopyProblem, problem) != problem)
        Log::Warning("The folder's lasting copy {}", problem == EFileProblem::None ? "works again" : "fails");
}

EFileProblem DataFolder::CopyProblem() {
    return g_CopyProblem;
}

void DataFolder::SetFaultHook(std::function<bool(FileOperation)> shouldFail, int error) {
    g_ShouldFail = std::move(shouldFail);
    g_FaultError = error;
}

} // namespace ff
