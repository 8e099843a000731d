// Files anywhere, read and written whole with the system's own calls: what the game ships, what a tool writes and the
// device's own logs. The saves in the data folder go through DataFolder, which keeps them whole through a loss of
// power.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

/// The file's first `most` bytes, or all of it if it is shorter; nothing if it can't be opened. A read that fails on
/// the way gives what came before it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                         std::size_t most = std::numeric_limits<std::size_t>::max());

/// Writes all of `bytes` to an open file, going on after an interruption. False if the system refuses some of them.
bool WriteAll(int descriptor, std::string_view bytes);

/// Afterwards the file holds `bytes` and nothing else, made if it was missing. False if it can't be written.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace ff
