/*
 * Converts by shifting bits through an unsigned accumulator, where bitCount says how many low bits
 * are still to be used. Older bits may run off the top, since they have already been written.
 */
#include "platform/data/Base64.h"

#include "platform/data/DataError.h"

namespace ff {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::size_t kGroupLength = 4;

} // namespace

std::string ToBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (bitCount += kByteBits; bitCount >= kDigitBits; bitCount -= kDigitBits)
            text += kAlphabet[(bits >> (bitCount - kDigitBits)) % kAlphabet.size()];
    }
    // Fills the last digit with zero bits. The single byte 65 gives 16 from its top six bits, then
    // 1 << 4 = 16 from the other two: "QQ==".
    if (bitCount > 0)
        text += kAlphabet[(bits << (kDigitBits - bitCount)) % kAlphabet.size()];
    while (text.size() % kGroupLength != 0)
        text += kPadding;
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // Stops at the first padding sign, so text without padding decodes as well.
    for (const char character : text.substr(0, text.find(kPadding))) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos)
            throw DataError("not base-64 text");
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        bitCount += kDigitBits;
        if (bitCount >= kByteBits) {
            bitCount -= kByteBits;
            // The cast keeps the low eight bits. For "QQ==" the value is 16 * 64 + 16 = 1040, and
            // 1040 >> 4 is 65; the four bits left over are dropped.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace ff
