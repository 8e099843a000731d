/*
 * Packs 16-bit samples into the bit stream described in the header, and unpacks them again.
 * EncodeClip tries the guess orders and several shifts on each block, keeps the pair that costs
 * the fewest bits and writes the block with it. DecodeClip reads that pair back and repeats the
 * same guesses from the samples it has already restored. Both sides must therefore start from the
 * same zeros and push the same samples in the same order, or every later guess would differ.
 */
#include "platform/audio/ClipFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace ff {

namespace {

constexpr std::string_view kMagic = "FFSC";
constexpr int kOrderBits = 2;
constexpr int kShiftBits = 5;
constexpr int kMaxShift = 24;
/// No error of a sample that fits in 16 bits, guessed from three, needs more zeros than this with the best `k`.
constexpr std::uint32_t kMaxZeros = 1U << 20;

// `last` holds the newest sample first. After 5, 8, 10 the guesses for orders 0 to 3 are 0, 10, 12
// and 11: order 2 repeats the last step of 2, and order 3 also lets the step shrink from 2 to 1.
std::int32_t Guess(int order, const std::array<std::int32_t, 3>& last) {
    switch (order) {
    case 0: return 0;
    case 1: return last[0];
    case 2: return 2 * last[0] - last[1];
    default: return 3 * last[0] - 3 * last[1] + last[2];
    }
}

// Errors of either sign stay small counts, as the code's length grows with the count: 3 becomes 6
// and -3 becomes 5.
std::uint32_t Fold(std::int32_t error) {
    return error >= 0 ? static_cast<std::uint32_t>(error) << 1 : (static_cast<std::uint32_t>(-error) << 1) - 1;
}

// Undoes Fold. An odd count is a negative error: 5 gives -2 - 1 = -3.
std::int32_t Unfold(std::uint32_t count) {
    return (count & 1) != 0 ? -static_cast<std::int32_t>(count >> 1) - 1 : static_cast<std::int32_t>(count >> 1);
}

void Push(std::array<std::int32_t, 3>& last, std::int32_t sample) {
    last = {sample, last[0], last[1]};
}

// Fills each byte from its highest bit down. A byte starts as zeros, so the unused bits of the
// last one stay 0.
class BitWriter {
public:
    void Write(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i)
            WriteBit(((value >> i) & 1) != 0);
    }

    void WriteBit(bool bit) {
        if (m_Used == 0)
            m_Bytes += '\0';
        if (bit)
            m_Bytes.back() = static_cast<char>(static_cast<unsigned char>(m_Bytes.back()) | (0x80U >> m_Used));
        m_Used = (m_Used + 1) % 8;
    }

    std::string& Bytes() { return m_Bytes; }

private:
    std::string m_Bytes;
    int m_Used = 0;
};

/// Takes whole bytes in as it needs them, and keeps the bits not yet read in the low end of `m_Held`.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : m_Bytes(bytes) {}

    /// Up to 24 bits.
    std::optional<std::uint32_t> Read(int count) {
        // A count of 0 takes no bytes in and returns 0, which is what a block with shift 0 needs.
        while (m_HeldCount < count) {
            if (m_At == m_Bytes.size())
                return std::nullopt;
            m_Held = m_Held << 8 | static_cast<unsigned char>(m_Bytes[m_At++]);
            m_HeldCount += 8;
        }
        m_HeldCount -= count;
        return static_cast<std::uint32_t>(m_Held >> m_HeldCount) & ((1U << count) - 1);
    }

    /// The zeros before the next 1, which is read too.
    std::optional<std::uint32_t> ReadZeros() {
        std::uint32_t zeros = 0;
        // The limit ends a long run of zeros in a damaged file with no value.
        while (zeros <= kMaxZeros) {
            // Bits above `m_HeldCount` have been read already and must be masked off. With 5 bits
            // held as 00101, `before` is 61 - 59 = 2, and 2 bits stay held after the 1.
            if (const std::uint64_t held = m_Held & ((std::uint64_t{1} << m_HeldCount) - 1); held != 0) {
                const int before = std::countl_zero(held) - (64 - m_HeldCount);
                m_HeldCount -= before + 1;
                return zeros + static_cast<std::uint32_t>(before);
            }
            zeros += static_cast<std::uint32_t>(m_HeldCount);
            m_HeldCount = 0;
            if (m_At == m_Bytes.size())
                return std::nullopt;
            m_Held = static_cast<unsigned char>(m_Bytes[m_At++]);
            m_HeldCount = 8;
        }
        return std::nullopt;
    }

private:
    std::string_view m_Bytes;
    std::size_t m_At = 0;
    std::uint64_t m_Held = 0;
    int m_HeldCount = 0;
};

void AppendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

// Needs at least 4 bytes; ReadClipHeader checks the size before it calls.
std::uint32_t ReadLittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The bits that the counts take at this shift, without writing them. A count of 13 at shift 2
// takes 3 zeros, a 1 and 2 low bits: 6.
std::uint64_t CodedSize(std::span<const std::uint32_t> counts, int shift) {
    std::uint64_t bits = 0;
    for (const std::uint32_t count : counts)
        bits += (count >> shift) + 1 + shift;
    return bits;
}

} // namespace

std::string EncodeClip(std::span<const std::int16_t> samples, int sampleRate) {
    BitWriter bits;
    std::array<std::int32_t, 3> last{};
    std::vector<std::uint32_t> counts;
    for (std::size_t start = 0; start < samples.size(); start += kClipBlock) {
        const std::span block = samples.subspan(start, std::min<std::size_t>(kClipBlock, samples.size() - start));
        struct Choice {
            int order = 0;
            int shift = 0;
            std::uint64_t bits = std::numeric_limits<std::uint64_t>::max();
        } best;
        for (int order = 0; order < 4; ++order) {
            counts.clear();
            // Each order is tried on a copy, because `last` must still hold the samples before the
            // block when the block is written. It carries over from block to block, as in the
            // decoder.
            std::array<std::int32_t, 3> guessed = last;
            for (const std::int16_t sample : block) {
                counts.push_back(Fold(sample - Guess(order, guessed)));
                Push(guessed, sample);
            }
            std::uint64_t sum = 0;
            for (const std::uint32_t count : counts)
                sum += count;
            // The best `k` lies near the bits of the average count.
            const int near = std::bit_width(sum / counts.size());
            for (int shift = std::max(0, near - 2); shift <= std::min(kMaxShift, near + 1); ++shift) {
                if (const std::uint64_t size = CodedSize(counts, shift); size < best.bits)
                    best = {order, shift, size};
            }
        }
        bits.Write(static_cast<std::uint32_t>(best.order), kOrderBits);
        bits.Write(static_cast<std::uint32_t>(best.shift), kShiftBits);
        for (const std::int16_t sample : block) {
            const std::uint32_t count = Fold(sample - Guess(best.order, last));
            for (std::uint32_t i = count >> best.shift; i > 0; --i)
                bits.WriteBit(false);
            bits.WriteBit(true);
            // Write takes just the lowest `shift` bits of the count; the zeros before have told
            // the rest.
            bits.Write(count, best.shift);
            Push(last, sample);
        }
    }

    std::string file(kMagic);
    AppendLittleEndian(file, static_cast<std::uint32_t>(sampleRate));
    AppendLittleEndian(file, static_cast<std::uint32_t>(samples.size()));
    return file + bits.Bytes();
}

std::optional<ClipHeader> ReadClipHeader(std::string_view bytes) {
    if (bytes.size() < kClipHeaderSize || !bytes.starts_with(kMagic))
        return std::nullopt;
    const std::uint32_t rate = ReadLittleEndian(bytes.substr(4));
    const std::uint32_t count = ReadLittleEndian(bytes.substr(8));
    constexpr std::uint32_t kMost = std::numeric_limits<int>::max();
    // Both numbers must fit in an int. A rate of 0 is refused too, since a clip's length is its
    // count divided by its rate.
    if (rate == 0 || rate > kMost || count > kMost)
        return std::nullopt;
    return ClipHeader{static_cast<int>(rate), static_cast<int>(count)};
}

std::vector<std::int16_t> DecodeClip(std::string_view bytes) {
    const std::optional<ClipHeader> header = ReadClipHeader(bytes);
    if (!header)
        return {};
    // All samples start as 0, so returning early below leaves silence after the last one decoded.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(header->sampleCount));
    BitReader bits(bytes.substr(kClipHeaderSize));
    std::array<std::int32_t, 3> last{};
    for (std::size_t start = 0; start < samples.size(); start += kClipBlock) {
        const std::optional<std::uint32_t> order = bits.Read(kOrderBits);
        const std::optional<std::uint32_t> shift = bits.Read(kShiftBits);
        // Five bits can hold up to 31, but the encoder writes no shift above 24 and Read takes no
        // more bits than that.
        if (!order || !shift || *shift > kMaxShift)
            return samples;
        const std::size_t end = std::min<std::size_t>(start + kClipBlock, samples.size());
        for (std::size_t i = start; i < end; ++i) {
            const std::optional<std::uint32_t> high = bits.ReadZeros();
            const std::optional<std::uint32_t> low = bits.Read(static_cast<int>(*shift));
            if (!high || !low)
                return samples;
            // The sum is made in 64 bits because a damaged file can hold an error near the 32-bit
            // limits. The clamp then keeps the sample, and so the next guesses, in range; it
            // leaves an intact file's samples as they are.
            const std::int64_t sample = std::int64_t{Guess(static_cast<int>(*order), last)} +
                                        Unfold(static_cast<std::uint32_t>(std::uint64_t{*high} << *shift | *low));
            samples[i] = static_cast<std::int16_t>(std::clamp<std::int64_t>(
                sample, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
            Push(last, samples[i]);
        }
    }
    return samples;
}

} // namespace ff
