// The one folder that the game may write to: saves, preferences and the device's own records.
// Files are named relative to it; a leading "/" is ignored. Failures are logged and returned.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

/// The steps at which changing or reading a file can fail.
enum class FileOperation { Create, Write, Sync, Rename, Delete, Open };

/// Why a file could not be written or read, as far as the player can do something about it.
enum class EFileProblem {
    None,
    DiskFull,
    ReadOnly,     ///< The folder or the file may not be written.
    NotPermitted, ///< The file may not be read.
    Other,
};

class DataFolder {
public:
    /// Chooses the folder, making it if need be, and reads the preferences kept in it. With an empty
    /// path there is no folder: no file exists and none can be written.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    static bool HasRoot();
    static std::filesystem::path PathOf(std::string_view name);

    static bool Exists(std::string_view name);
    /// The whole file, or nothing if it is missing or can't be read.
    static std::optional<std::string> Read(std::string_view name);

    /// Replaces the file in one step: whatever happens, even a loss of power, it afterwards holds
    /// all of its old bytes or all of the new ones.
    static bool Write(std::string_view name, std::string_view bytes);
    /// Renames a file, replacing any file called `to`.
    static bool Move(std::string_view from, std::string_view to);
    /// True if the file is gone afterwards.
    static bool Delete(std::string_view name);

    /// Why the last operation that failed did.
    static EFileProblem LastProblem();

    /// For a host that keeps a lasting copy of the folder somewhere else (the page, in the browser's storage), where a
    /// copy fails after the write that it follows has returned. While the copy fails, each write still changes the
    /// file here but returns false with this problem. None, as on the desktop, when there is no such copy.
    static void SetCopyProblem(EFileProblem problem);
    static EFileProblem CopyProblem();

    /// For tests: asked before each step, which fails with `error` if the answer is true. Empty removes the hook.
    static void SetFaultHook(std::function<bool(FileOperation)> shouldFail, int error = EIO);
};

} // namespace ff
