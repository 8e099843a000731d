// The numbers that [MS-NRBF] gives to records and types, shared by the reader and the writer.
#pragma once

#include <bit>
#include <cstdint>

namespace ff::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Record : std::uint8_t {
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11, DateTime = 13 };

enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

/// A date-time holds its ticks in the low 62 bits and its kind above them.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;

/// A text's length is written seven bits to a byte, the top bit saying that more follow.
constexpr unsigned kLengthBits = 7;
constexpr unsigned kMoreFollows = 0x80;

} // namespace ff::nrbf
