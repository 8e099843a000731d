// The file of a recorded sound: 16-bit mono samples, packed without loss.
//
// Each sample is guessed from the ones before it by a line through the last few, and only the guess's error is kept,
// in a code whose length grows with the error's size. A tone changes little from one sample to the next, so the errors
// are small: a clip takes about a third of its plain size. The file is a header ("FFSC", then the sample rate and the
// sample count, each 4 bytes little-endian) and a stream of bits, most significant first, of blocks of `kClipBlock`
// samples (the last may be shorter). A block starts with 2 bits for the guess's order (0 to 3) and 5 bits for `k`;
// then each error, folded to a count (0, -1, 1, -2, … become 0, 1, 2, 3, …), is that count shifted down by `k` as as
// many 0 bits and a 1, then its lowest `k` bits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

constexpr int kClipBlock = 4096;
constexpr int kClipHeaderSize = 12;

struct ClipHeader {
    int sampleRate = 0;
    int sampleCount = 0;
};

std::string EncodeClip(std::span<const std::int16_t> samples, int sampleRate);

/// None unless `bytes` starts with a clip's header.
std::optional<ClipHeader> ReadClipHeader(std::string_view bytes);

/// The header's count of samples. Where the file is cut short or damaged, the rest is silence.
std::vector<std::int16_t> DecodeClip(std::string_view bytes);

} // namespace ff
