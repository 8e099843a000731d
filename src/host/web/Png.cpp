// PNG files without a library: the rows are stored, not compressed, which is plenty for screenshots.

#include "host/render/Bitmap.h"

#include "platform/storage/Files.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>
#include <string>

namespace ff::host {
namespace {

// A stored block gives its length in 16 bits, so it can hold no more than this.
constexpr std::size_t kLargestStoredBlock = 65535;

std::uint32_t Crc(const std::string& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = ~0u;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void AppendBigEndian(std::string& bytes, std::uint32_t value) {
    // Shifts first, then masks, the highest byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& file, const std::string& type, const std::string& data) {
    AppendBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // The length above counts the data alone, but the CRC covers the type as well.
    const std::string typed = type + data;
    file += typed;
    AppendBigEndian(file, Crc(typed));
}

/// A zlib stream of stored blocks.
std::string Stored(const std::string& raw) {
    std::string stream = "\x78\x01";
    // The Adler-32 sums of the uncompressed bytes. A single byte 5 gives a = 6 and b = 6, so the
    // stream ends in 0x00060006. Without the unsigned cast, bytes from 0x80 up could count as
    // negative.
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // 70000 bytes make a block of 65535 that is not the last, then one of 4465 that is. `at == 0`
    // lets empty input through once, as a stream needs a last block even then.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kLargestStoredBlock) {
        const std::size_t length = std::min(kLargestStoredBlock, raw.size() - at);
        const bool isLast = at + length >= raw.size();
        stream += static_cast<char>(isLast ? 1 : 0);
        // The length and its complement, each with the low byte first: 4465 is 0x1171, written 71
        // 11, then 8E EE.
        for (const std::size_t value : {length, ~length & 0xFFFF}) {
            stream += static_cast<char>(value & 0xFF);
            stream += static_cast<char>(value >> 8 & 0xFF);
        }
        stream.append(raw, at, length);
        if (raw.empty())
            break;
    }
    AppendBigEndian(stream, b << 16 | a);
    return stream;
}

} // namespace

// `pixels` must hold width × height entries. A bitmap from `page::Painted` has none, only
// `copyBordered`, so it can't be saved here.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The length 5 is spelled out because the text would otherwise end at its first zero byte.
    header += std::string("\x08\x02\x00\x00\x00", 5); // Eight bits a channel, red, green and blue.
    std::string rows;
    rows.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        // Each row opens with its filter's number, 0 for bytes left as they are; this is the `+ 1`
        // in the reserve above.
        rows += '\0';
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
            // Red is in the lowest byte, and the highest is dropped: 0xFF3366CC is written CC 66
            // 33.
            rows += static_cast<char>(pixel & 0xFF);
            rows += static_cast<char>(pixel >> 8 & 0xFF);
            rows += static_cast<char>(pixel >> 16 & 0xFF);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Stored(rows));
    AppendChunk(png, "IEND", "");
    if (!WriteWholeFile(file, png))
        throw std::runtime_error(fmt::format("can't write {}", file.string()));
}

} // namespace ff::host
