#include "server/net/SiteFolder.h"

#include "server/net/Gzip.h"
#include "server/net/HttpText.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <utility>

namespace ff::server {

namespace {

constexpr std::string_view kDefaultType = "application/octet-stream";
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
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
    {".ogg", "audio/ogg"},
    {".mp3", "audio/mpeg"},
    {".wav", "audio/wav"},
}};
constexpr std::array<std::string_view, 5> kCompressedAlready{".png", ".woff2", ".ogg", ".mp3", ".ico"};

std::string_view TypeOf(const std::string& extension) {
    for (const auto& [name, type] : kTypes)
        if (name == extension)
            return type;
    return kDefaultType;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

} // namespace

SiteFolder::SiteFolder(const std::filesystem::path& root) {
    std::error_code error;
    m_Root = std::filesystem::canonical(root, error);
    if (error)
        m_Root = std::filesystem::absolute(root).lexically_normal();
}

SiteLookup SiteFolder::Find(std::string_view target) const {
    const std::string_view pathPart = target.substr(0, target.find_first_of("?#"));
    const auto decoded = PercentDecode(pathPart);
    if (!pathPart.starts_with('/') || !decoded || decoded->find('\\') != std::string::npos)
        return {400, {}};
    std::filesystem::path path = m_Root;
    std::string_view rest = *decoded;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (segment == "." || segment == "..")
            return {400, {}};
        if (!segment.empty())
            path /= segment;
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        path /= "index.html";
    // Whatever links the path goes through, where it ends must be in the folder.
    path = std::filesystem::canonical(path, error);
    if (error || !IsInside(path, m_Root))
        return {404, {}};
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {404, {}};
    SiteFile file;
    const std::string extension = path.extension().string();
    file.contentType = TypeOf(extension);
    file.compressible =
        std::find(kCompressedAlready.begin(), kCompressedAlready.end(), extension) == kCompressedAlready.end();
    file.size = static_cast<std::uintmax_t>(status.st_size);
    file.modified = status.st_mtim.tv_sec;
    file.version = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    if (file.compressible) {
        std::filesystem::path brotli = path;
        brotli += ".br";
        const auto made = [](const struct stat& of) { return std::pair(of.st_mtim.tv_sec, of.st_mtim.tv_nsec); };
        struct stat packed {};
        brotli = std::filesystem::canonical(brotli, error);
        if (!error && IsInside(brotli, m_Root) && stat(brotli.c_str(), &packed) == 0 && S_ISREG(packed.st_mode) &&
            made(packed) >= made(status)) {
            file.brotli = std::move(brotli);
            file.brotliSize = static_cast<std::uintmax_t>(packed.st_size);
        }
    }
    file.path = std::move(path);
    return {200, std::move(file)};
}

std::shared_ptr<const std::string> SiteFolder::Compressed(const SiteFile& file) {
    std::shared_ptr<Entry> entry;
    {
        const std::lock_guard lock(m_Mutex);
        auto& place = m_Compressed[file.path];
        if (!place)
            place = std::make_shared<Entry>();
        entry = place;
    }
    const std::lock_guard lock(entry->mutex);
    if (entry->version == file.version)
        return entry->bytes;
    std::ifstream in(file.path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        return nullptr;
    auto compressed = Gzip(bytes);
    if (!compressed)
        return nullptr;
    entry->bytes = std::make_shared<const std::string>(std::move(*compressed));
    entry->version = file.version;
    return entry->bytes;
}

} // namespace ff::server
