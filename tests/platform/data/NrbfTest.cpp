/*
 * Builds streams of the .NET binary format by hand and checks that WriteNrbf gives exactly those
 * bytes, and that ReadNrbf reads the good ones and refuses the bad. Small helpers each return the
 * bytes of one piece, and the tests join them between kHeader and kEnd. A record may refer to
 * others by id, so the ids passed to the helpers must agree within a stream.
 */
#include "platform/data/nrbf/Nrbf.h"

#include "platform/data/DataError.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

using namespace std::string_literals;

// Copies the bytes as the machine holds them, which matches the format on a little-endian machine.
std::string Int(std::int32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Str(const std::string& text) {
    // One byte holds the length just for texts below 128 bytes; the format spreads longer lengths
    // over several bytes.
    return static_cast<char>(text.size()) + text;
}

const std::string kHeader = "\x00"s + Int(1) + Int(-1) + Int(1) + Int(0);
const std::string kEnd = "\x0b";

/// The start of an object of a class whose one member may hold anything.
std::string Box(int id) {
    return "\x04" + Int(id) + Str("Box") + Int(1) + Str("in") + "\x02";
}

// Takes its class from object 1 instead of spelling it out, so a Box(1) must come earlier in the
// stream.
std::string AnotherBox(int id) {
    return "\x01" + Int(id) + Int(1);
}

std::string Reference(int id) {
    return "\x09" + Int(id);
}

std::string ArrayOfAnything(int id, int length) {
    return "\x07" + Int(id) + "\x00"s + Int(1) + Int(length) + "\x02";
}

TEST(NrbfTest, WritesEachRecordAsTheFormatLaysItOut) {
    const auto mood = [](int value) { return NrbfObject{"Mood", NrbfClassKind::ValueType, {{"value__", value}}}; };
    const NrbfObject shop{"Shop",
                          NrbfClassKind::Class,
                          {{"name", std::string_view("Ada")},
                           {"opened", NrbfDateTime{5}},
                           {"stock", std::vector<int>{7, 8}},
                           {"moods", NrbfObjectArray{"Mood", {mood(1), mood(2)}}}}};
    // The shop is object 1, the library 2 and the name 3. The two arrays are referred to as 4 and
    // 5 and written after the shop, while the moods, being value types, stand inside their array
    // under negative ids. The second mood takes its layout from the first. The date is eight
    // bytes, low half first, with its kind in the top bits.
    const std::string library = Int(2);

    // clang-format off
    EXPECT_EQ(WriteNrbf(shop, "Lib"),
        kHeader + "\x0c" + library + Str("Lib") +
        "\x05" + Int(1) + Str("Shop") + Int(4) + Str("name") + Str("opened") + Str("stock") + Str("moods") +
            "\x01\x00\x07\x04"s + "\x0d" + "\x08" + Str("Mood[]") + library + library +
            "\x06" + Int(3) + Str("Ada") + Int(5) + Int(0x40000000) + Reference(4) + Reference(5) +
        "\x0f" + Int(4) + Int(2) + "\x08" + Int(7) + Int(8) +
        "\x07" + Int(5) + "\x00"s + Int(1) + Int(2) + "\x04" + Str("Mood") + library +
            "\x05" + Int(-6) + Str("Mood") + Int(1) + Str("value__") + "\x00\x08"s + library + Int(1) +
            "\x01" + Int(-7) + Int(-6) + Int(2) +
        kEnd);
    // clang-format on
}

TEST(NrbfTest, ReadsLongTextsAndRunsOfNulls) {
    // A length above 16383 needs three bytes, which Str can't write, so this text goes through the
    // writer.
    const std::string text(20'000, 'x');
    const std::string stream = WriteNrbf(std::string_view(text), "Lib");
    EXPECT_EQ(*ReadNrbf(stream).GetIf<std::string_view>(), text);

    // One record stands for three nulls and fills places 0 to 2, so the text lands in place 3.
    const std::string sparse = kHeader + ArrayOfAnything(1, 4) + "\x0d\x03" + "\x06" + Int(2) + Str("last") + kEnd;
    const NrbfValue array = ReadNrbf(sparse);
    EXPECT_TRUE(array.GetIf<NrbfObjectArray>()->items.at(2).IsNull());
    EXPECT_EQ(*array.GetIf<NrbfObjectArray>()->items.at(3).GetIf<std::string_view>(), "last");
}

TEST(NrbfTest, RefusesStreamsMadeToExhaustTheReader) {
    std::string nested = Box(1);
    std::string chained = Box(1);
    // The first stream puts each box directly inside the one before. The second keeps the boxes
    // side by side, each pointing to the next, so a reader that follows the links goes just as
    // deep.
    for (int id = 2; id < 100'000; ++id) {
        nested += AnotherBox(id);
        chained += Reference(id) + AnotherBox(id);
    }
    // The sizes are claimed with no data behind them, so a reader that set memory aside by the
    // claim would ask for gigabytes.
    constexpr int kHuge = 0x7fffffff;
    const std::pair<const char*, std::string> cases[] = {
        {"deep nesting", nested + "\x0a"},
        {"a long chain of references", chained + "\x0a"},
        {"a cycle", Box(1) + Reference(1)},
        {"a shared object", ArrayOfAnything(1, 2) + Reference(2) + Reference(2) + Box(2) + "\x0a"},
        {"a reference to nothing", Box(1) + Reference(9)},
        {"a huge array of numbers", "\x0f" + Int(1) + Int(kHuge) + "\x08"},
        {"a negative length", "\x0f" + Int(1) + Int(-1) + "\x08"},
        {"a huge run of nulls", ArrayOfAnything(1, kHuge) + "\x0e" + Int(kHuge)},
        {"nulls past an array's end", ArrayOfAnything(1, 2) + "\x0d\x03"},
        {"a huge class", "\x04" + Int(1) + Str("Box") + Int(kHuge)},
        {"a huge text", "\x06" + Int(1) + "\xff\xff\xff\xff\x07"},
    };
    // A short chain made with the same helpers must be read, which shows that the cases below are
    // refused for what they do and not for how they are put together.
    ASSERT_NO_THROW(ReadNrbf(kHeader + Box(1) + Reference(2) + AnotherBox(2) + "\x0a" + kEnd));
    for (const auto& [what, records] : cases)
        EXPECT_THROW(ReadNrbf(kHeader + records + kEnd), DataError) << what;
}

} // namespace
} // namespace ff
