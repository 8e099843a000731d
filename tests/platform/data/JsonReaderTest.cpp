/*
 * Makes JsonReader fail in several ways and checks that each DataError says where: the file with
 * the path of the value, or the line for text that doesn't parse.
 */
#include "platform/data/JsonReader.h"

#include <functional>
#include <gmock/gmock.h>

namespace ff {
namespace {

TEST(JsonReaderTest, AnErrorNamesTheFileAndThePlace) {
    // The stock is valid JSON but above the largest int, 2147483647, and the price has a fraction,
    // so each fails just when it is read as an int.
    const JsonReader file = JsonReader::FromText(R"({"items": [{"price": 1.5, "stock": 3000000000}]})", "shop.json");
    const JsonReader item = file["items"].Items(1).front();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { item["name"]; }, "shop.json: items[0].name: is missing"},
        {[&] { item["price"].AsInt(); }, "shop.json: items[0].price: must be a whole number"},
        {[&] { item.IntOr("stock", 0); }, "shop.json: items[0].stock: is out of range"},
        {[&] { file["items"].Items(8); }, "shop.json: items: must have 8 entries, but has 1"},
        {[&] { JsonReader::FromText("{\n,}", "bad.json"); }, "line 2"},
        {[&] { JsonReader::FromFile("/no/such/folder/shop.json"); }, "/no/such/folder/shop.json: can't be opened"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
}

} // namespace
} // namespace ff
