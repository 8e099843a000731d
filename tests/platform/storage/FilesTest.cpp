/*
 * Writes one file over and over in a temporary folder and reads it back, so that bytes, length and
 * read limit are checked against leftovers of the file before. A second test covers paths whose
 * folder is absent.
 */
#include "platform/storage/Files.h"

#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

TEST(Files, ReadBackWhatWasWrittenByteForByte) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "bytes";
    std::string pattern(200'000, '\0');
    // The values run from 0 to 250 and repeat every 251 bytes, out of step with block sizes that
    // are powers of two, so a swapped or repeated block would show. Index 36 gives 252 % 251 = 1.
    for (std::size_t index = 0; index < pattern.size(); ++index)
        pattern[index] = static_cast<char>(index * 7 % 251);
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    // Each over the one before, which is longer or shorter.
    const struct {
        std::string written;
        std::size_t most;
        std::string read;
    } kCases[] = {
        {pattern, kAll, pattern},
        {std::string("line\r\n\0\xff", 8), kAll, std::string("line\r\n\0\xff", 8)},
        {pattern, 70'000, pattern.substr(0, 70'000)},
        {"", kAll, ""},
        {"header", 12, "header"},
        {"header and body", 6, "header"},
    };
    for (const auto& [written, most, read] : kCases) {
        ASSERT_TRUE(WriteWholeFile(file, written));
        EXPECT_EQ(ReadWholeFile(file, most), read) << written.size() << " bytes, " << most << " at most";
    }
}

TEST(Files, NothingWhereAFileCantBeOpenedOrMade) {
    const TempFolder folder;
    EXPECT_EQ(ReadWholeFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_FALSE(WriteWholeFile(folder.Path() / "missing" / "file", "bytes"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

} // namespace
} // namespace ff
