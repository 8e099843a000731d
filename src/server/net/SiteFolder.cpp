/*
 * Finds the file for a request's target under one root folder, opens it, and keeps gzip copies in
 * memory. Find checks the decoded path segment by segment, then leaves it to Open to make sure
 * that links don't lead outside, and describes the file from the open descriptor. Compressed and
 * CompressedIfReady take that description and compare its version with the cached one. The cache
 * has two levels of locks: m_Mutex guards the map for a moment, and each entry's own mutex guards
 * its bytes.
 */
#include "server/net/SiteFolder.h"

#include "server/net/Gzip.h"
#include "server/net/HttpText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace ff::server {

namespace {

constexpr std::string_view kDefaultType = "application/octet-stream";
// Keep the array's size equal to the number of rows: a spare row would have an empty name, and
// would match files without an extension.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".txt", "text/plain; charset=utf-8"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".webmanifest", "application/manifest+json"},
    {".woff2", "font/woff2"},
    {".ttf", "font/ttf"},
    {".ogg", "audio/ogg"},
    {".opus", "audio/ogg"},
    {".mp3", "audio/mpeg"},
    {".wav", "audio/wav"},
}};
constexpr std::array<std::string_view, 6> kCompressedAlready{".png", ".woff2", ".ogg", ".opus", ".mp3", ".ico"};

std::string_view TypeOf(const std::string& extension) {
    for (const auto& [name, type] : kTypes)
        if (name == extension)
            return type;
    return kDefaultType;
}

// Compares whole path components, so "/srv/site2/a" is not inside "/srv/site", though the text
// begins alike. Both paths must be canonical.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

// O_NONBLOCK keeps the open from waiting on a FIFO without a writer. What was opened is checked
// afterwards, by S_ISREG in Find.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

/// Opens a path on which no part is a link, in one call: ELOOP when one is, ENOSYS where the kernel can't.
int OpenWithoutLinks(int at, const char* path) {
    // Zeroed, because the kernel refuses a mode that is set when no file is to be created.
    open_how how{};
    how.flags = kOpenFlags;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    return static_cast<int>(syscall(SYS_openat2, at, path, &how, sizeof how));
}

} // namespace

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
    // Without this check, assigning an object to itself would close the descriptor it is to keep.
    if (this != &other) {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
        m_Descriptor = std::exchange(other.m_Descriptor, -1);
    }
    return *this;
}

OpenedFile::~OpenedFile() {
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

SiteFolder::SiteFolder(const std::filesystem::path& root) {
    std::error_code error;
    // Links in the root itself are resolved once here. Otherwise each open without links would
    // fail on them, and IsInside would compare against the wrong place.
    m_Root = std::filesystem::canonical(root, error);
    if (error)
        m_Root = std::filesystem::absolute(root).lexically_normal();
}

SiteLookup SiteFolder::Find(std::string_view target, bool withBrotli) const {
    const std::string_view pathPart = target.substr(0, target.find_first_of("?#"));
    const auto decoded = PercentDecode(pathPart);
    if (!pathPart.starts_with('/') || !decoded || decoded->find('\\') != std::string::npos)
        return {400, {}};
    std::filesystem::path path = m_Root;
    // Split after decoding, so that "%2e%2e" is seen as ".." and "%2F" as a slash. "/a/%2e%2e/b"
    // gives 400.
    std::string_view rest = *decoded;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (segment == "." || segment == "..")
            return {400, {}};
        // Empty segments are skipped, so "//a" is "/a" and "/" stays at the root. A segment holds
        // no slash, so appending it can't replace the path as an absolute one would.
        if (!segment.empty())
            path /= segment;
    }
    struct stat status {};
    // Open may change `path`, to an index.html or to where a link ends, so the extension and the
    // brotli name must be taken after it.
    OpenedFile opened = Open(path, true, status);
    if (!opened || !S_ISREG(status.st_mode))
        return {404, {}};
    SiteFile file;
    const std::string extension = path.extension().string();
    file.contentType = TypeOf(extension);
    file.compressible =
        std::find(kCompressedAlready.begin(), kCompressedAlready.end(), extension) == kCompressedAlready.end();
    file.size = static_cast<std::uintmax_t>(status.st_size);
    file.modified = status.st_mtim.tv_sec;
    file.version = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    if (file.compressible && withBrotli) {
        std::filesystem::path brotli = path;
        brotli += ".br";
        const auto made = [](const struct stat& of) { return std::pair(of.st_mtim.tv_sec, of.st_mtim.tv_nsec); };
        struct stat packed {};
        OpenedFile openedBrotli = Open(brotli, false, packed);
        // Seconds are compared first, then nanoseconds. A copy older than its file would send the
        // contents from before the last change.
        if (openedBrotli && S_ISREG(packed.st_mode) && made(packed) >= made(status)) {
            file.brotli = std::move(brotli);
            file.brotliSize = static_cast<std::uintmax_t>(packed.st_size);
            file.brotliOpened = std::move(openedBrotli);
        }
    }
    file.opened = std::move(opened);
    file.path = std::move(path);
    return {200, std::move(file)};
}

OpenedFile SiteFolder::Open(std::filesystem::path& path, bool index, struct stat& status) const {
    // Asks the descriptor, not the path, so `status` tells of the very file that is open. After a
    // failed open it calls nothing that changes errno, which the branches below read.
    const auto described = [&status](OpenedFile opened) {
        return opened && fstat(opened.Get(), &status) == 0 ? std::move(opened) : OpenedFile();
    };
    // The root is canonical, and no part of the path below it is "..": with no link on the way, it is in the folder.
    OpenedFile opened = described(OpenedFile(OpenWithoutLinks(AT_FDCWD, path.c_str())));
    if (opened) {
        if (!index || !S_ISDIR(status.st_mode))
            return opened;
        path /= "index.html";
        // Opened relative to the folder's descriptor, so it comes from the folder just looked at.
        // Only a link (ELOOP) goes on to the slower way below; a missing index ends here with
        // nothing.
        OpenedFile indexFile(OpenWithoutLinks(opened.Get(), "index.html"));
        if (indexFile || errno != ELOOP)
            return described(std::move(indexFile));
    } else if (errno == ENOENT || errno == ENOTDIR) {
        return {};
    }
    // A link on the way, or a kernel without openat2: wherever the links lead, where the path ends must be in the
    // folder.
    std::error_code error;
    if (index && std::filesystem::is_directory(path, error))
        path /= "index.html";
    // Resolves every link, so that IsInside judges where the path really ends. It fails for a
    // missing file, which gives nothing.
    path = std::filesystem::canonical(path, error);
    if (error || !IsInside(path, m_Root))
        return {};
    return described(OpenedFile(open(path.c_str(), kOpenFlags)));
}

std::shared_ptr<const std::string> SiteFolder::CompressedIfReady(const SiteFile& file) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(m_Mutex);
        const auto place = m_Compressed.find(file.path);
        if (place == m_Compressed.end())
            return nullptr;
        entry = place->second;
    }
    // Compressed holds this mutex while it reads and compresses, so a failed try means that work
    // is under way, and the answer is null instead of a wait.
    const std::unique_lock lock(entry->mutex, std::try_to_lock);
    if (!lock.owns_lock() || entry->version != file.version)
        return nullptr;
    return entry->bytes;
}

std::shared_ptr<const std::string> SiteFolder::Compressed(const SiteFile& file) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(m_Mutex);
        // The reference into the map is used only under the lock. The copied pointer keeps the
        // entry alive after it, so that compressing one file doesn't hold up lookups of others.
        auto& place = m_Compressed[file.path];
        if (!place)
            place = std::make_shared<Entry>();
        entry = place;
    }
    const std::lock_guard lock(entry->mutex);
    // Tested under the entry's lock, so a caller that waited for another's work finds it done
    // here. Any different version is compressed again, an earlier one too.
    if (entry->version == file.version)
        return entry->bytes;
    std::ifstream in(file.path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators read past the stream's state, so this catches a file that couldn't be opened,
    // whose empty bytes must not be cached.
    if (!in.good() && !in.eof())
        return nullptr;
    auto compressed = Gzip(bytes);
    if (!compressed)
        return nullptr;
    // Replaces the pointer, not the string, so a caller still sending the old bytes keeps them.
    // After a failure above, the version is unchanged and the next call tries again.
    entry->bytes = std::make_shared<const std::string>(std::move(*compressed));
    entry->version = file.version;
    return entry->bytes;
}

} // namespace ff::server
