/*
 * Resolves asset paths against a root that is worked out once, at the first call.
 */
#include "platform/Assets.h"

namespace ff {

namespace {

namespace fs = std::filesystem;

fs::path FindRoot() {
    std::error_code ignored;
    // Two steps up: /opt/game/bin/play gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    return fs::exists(prefix / "CMakeCache.txt", ignored) ? prefix : prefix / "share" / "foil-and-fame";
}

} // namespace

// An absolute argument would replace the root.
fs::path Assets::Path(std::string_view relative) {
    static const fs::path root = FindRoot();
    return root / relative;
}

} // namespace ff
