// A checked view of one value in a JSON document. It knows where it is, so whatever is missing or
// of the wrong kind throws a DataError that names the file and the place. Cheap to copy.
//
//     for (const JsonReader& item : JsonReader::FromDataFile("items.json")["items"].Items(8))
//         prices.push_back(item["price"].AsFloat());
#pragma once

#include "platform/data/DataError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ff {

class JsonReader {
public:
    /// A file of the game's data/ folder.
    static JsonReader FromDataFile(std::string_view name);
    static JsonReader FromFile(const std::filesystem::path& path);
    /// `source` stands for the file's name in errors.
    static JsonReader FromText(std::string_view text, std::string_view source);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;

    /// An object's member, which must be there.
    JsonReader operator[](std::string_view key) const;
    std::optional<JsonReader> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// An object's members in the file's order.
    std::vector<std::pair<std::string, JsonReader>> Members() const;

    /// Members that may be left out.
    bool BoolOr(std::string_view key, bool fallback) const;
    int IntOr(std::string_view key, int fallback) const;
    float FloatOr(std::string_view key, float fallback) const;
    std::string StringOr(std::string_view key, std::string_view fallback) const;

    /// An array's items; with `count`, there must be exactly that many.
    std::vector<JsonReader> Items() const;
    std::vector<JsonReader> Items(std::size_t count) const;

    /// Throws a DataError about this value, for the caller's own checks: `Fail("is not a rarity")`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;

    explicit JsonReader(std::shared_ptr<const Node> node) : m_Node(std::move(node)) {}

    std::shared_ptr<const Node> m_Node;
};

} // namespace ff
