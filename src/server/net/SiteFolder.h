// The files of the web page, as the server sends them: found safely under their folder, typed, and compressed once
// for each version of a file.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <utility>

namespace ff::server {

/// An open file, closed as this goes unless it has been handed on.
class OpenedFile {
public:
    OpenedFile() = default;
    explicit OpenedFile(int descriptor) : m_Descriptor(descriptor) {}
    OpenedFile(OpenedFile&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
    OpenedFile& operator=(OpenedFile&& other) noexcept;
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    ~OpenedFile();

    explicit operator bool() const { return m_Descriptor >= 0; }
    int Get() const { return m_Descriptor; }
    /// Hands the descriptor on, to be closed by whoever takes it.
    int Release() { return std::exchange(m_Descriptor, -1); }

private:
    int m_Descriptor = -1;
};

struct SiteFile {
    std::filesystem::path path;
    std::string_view contentType;
    bool compressible = false; ///< Pictures that are compressed already gain nothing.
    std::uintmax_t size = 0;
    std::time_t modified = 0; ///< Whole seconds, as Last-Modified tells them.
    std::int64_t version = 0; ///< The modification time in nanoseconds: a rebuilt file is a new version.
    /// FILE.br, which the build compressed with brotli beside the file, when it is no older than the file and was
    /// looked for.
    std::optional<std::filesystem::path> brotli;
    std::uintmax_t brotliSize = 0;
    /// The file and its brotli copy, open as they were found, so that what is sent is what was looked at.
    OpenedFile opened;
    OpenedFile brotliOpened;
};

struct SiteLookup {
    int status = 404; ///< 200 with the file, 404 for none, 400 for a path that tries to leave the folder.
    SiteFile file;
};

class SiteFolder {
public:
    explicit SiteFolder(const std::filesystem::path& root);

    /// The file at a request's target ("/" and folders are their index.html). No target reaches outside the folder:
    /// not by "..", escaped or not, nor by a link that points out.
    /// Its brotli copy is looked for only `withBrotli`, for a client that takes it.
    SiteLookup Find(std::string_view target, bool withBrotli = true) const;

    /// The file gzip-compressed, read and compressed on the first call for its version. Blocks meanwhile, and so
    /// does a second caller for the same file. Null when the file can't be read or compressed.
    std::shared_ptr<const std::string> Compressed(const SiteFile& file);
    /// The same when it is compressed already, and nobody is at it; else null, at once.
    std::shared_ptr<const std::string> CompressedIfReady(const SiteFile& file);

private:
    /// Opens the file at `path` under the root, or the index.html of the folder there when `index`, and leaves in
    /// `path` where it was found and in `status` what it is. Nothing when there is none, or the path leads out of the
    /// folder.
    OpenedFile Open(std::filesystem::path& path, bool index, struct stat& status) const;

    struct Entry {
        std::mutex mutex;
        std::int64_t version = -1;
        std::shared_ptr<const std::string> bytes;
    };

    std::filesystem::path m_Root;
    std::mutex m_Mutex;
    /// One entry for each file ever compressed; a new version replaces the old.
    std::map<std::filesystem::path, std::shared_ptr<Entry>> m_Compressed;
};

} // namespace ff::server
