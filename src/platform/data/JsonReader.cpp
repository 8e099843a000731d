/*
 * Parses JSON text once and hands out small readers that point into the parsed document. Each step
 * down, by key or by index, makes a new node that shares the document and extends the place, such
 * as "quest.maxGems". The typed getters check before they convert, and their failures go through
 * Fail, which puts source and place before the problem. Errors of the JSON library's parser are
 * turned into DataError too.
 */
#include "platform/data/JsonReader.h"

#include "platform/Assets.h"
#include "platform/storage/Files.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace ff {

using Json = nlohmann::ordered_json;

// What a reader points to. Nodes are const once made, so copies of a reader can share one.
struct JsonReader::Node {
    struct Document {
        std::string source;
        Json root;
    };

    // Keeps the whole document alive for as long as a reader of any part of it exists.
    std::shared_ptr<const Document> document;
    // Points into document->root, which is never changed after parsing, so the address stays
    // valid.
    const Json* value;
    // Empty for the root, which is why Member and Fail leave out their separators then.
    std::string place;

    JsonReader Child(const Json& child, std::string childPlace) const {
        return JsonReader(std::make_shared<const Node>(Node{document, &child, std::move(childPlace)}));
    }
    JsonReader Member(const Json& child, std::string_view key) const {
        return Child(child, fmt::format("{}{}{}", place, place.empty() ? "" : ".", key));
    }
};

JsonReader JsonReader::FromDataFile(std::string_view name) {
    return FromFile(Assets::Path(fmt::format("data/{}", name)));
}

JsonReader JsonReader::FromFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text)
        throw DataError(fmt::format("{}: can't be opened", path.string()));
    // Later errors name the file without its folder; only a failed opening shows the full path.
    return FromText(*text, path.filename().string());
}

JsonReader JsonReader::FromText(std::string_view text, std::string_view source) {
    try {
        const auto document =
            std::make_shared<const Node::Document>(Node::Document{std::string(source), Json::parse(text)});
        // The address is taken after the document has its final place on the heap. Taken from a
        // local that is then moved, it would dangle.
        return JsonReader(std::make_shared<const Node>(Node{document, &document->root, {}}));
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", source, error.what()));
    }
}

bool JsonReader::IsNull() const {
    return m_Node->value->is_null();
}

bool JsonReader::IsNumber() const {
    return m_Node->value->is_number();
}

bool JsonReader::IsString() const {
    return m_Node->value->is_string();
}

bool JsonReader::IsArray() const {
    return m_Node->value->is_array();
}

bool JsonReader::IsObject() const {
    return m_Node->value->is_object();
}

bool JsonReader::AsBool() const {
    if (!m_Node->value->is_boolean())
        Fail("must be true or false");
    return m_Node->value->get<bool>();
}

int JsonReader::AsInt() const {
    const std::int64_t value = AsInt64();
    // AsInt64 has checked the kind; this keeps the cast from changing a number that only fits 64
    // bits.
    if (!std::in_range<int>(value))
        Fail("is out of range");
    return static_cast<int>(value);
}

std::int64_t JsonReader::AsInt64() const {
    const Json& value = *m_Node->value;
    // A number written as 1.0 is stored as floating point and is refused here, although its value
    // is whole.
    if (!value.is_number_integer())
        Fail("must be a whole number");
    // The parser stores numbers without a minus sign as unsigned, so one above the largest int64
    // would otherwise turn negative.
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
        Fail("is out of range");
    return value.get<std::int64_t>();
}

float JsonReader::AsFloat() const {
    const double value = AsDouble();
    // Checked as a double, because converting a value beyond float's range is undefined. Digits
    // that a float can't hold are rounded away without an error.
    if (std::abs(value) > std::numeric_limits<float>::max())
        Fail("is out of range");
    return static_cast<float>(value);
}

double JsonReader::AsDouble() const {
    if (!IsNumber())
        Fail("must be a number");
    return m_Node->value->get<double>();
}

std::string JsonReader::AsString() const {
    if (!IsString())
        Fail("must be a text");
    return m_Node->value->get<std::string>();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    std::optional<JsonReader> member = Find(key);
    // Builds a reader only for its place, so that the error names the absent member and not its
    // owner. Fail never returns, so the member below is there.
    if (!member)
        m_Node->Member(*m_Node->value, key).Fail("is missing");
    return *std::move(member);
}

// Empty only when the key is absent. A member that is null is found, so the Or methods below throw
// for it instead of using their fallback.
std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject())
        Fail("must be an object");
    const auto found = m_Node->value->find(key);
    if (found == m_Node->value->end())
        return std::nullopt;
    return m_Node->Member(*found, key);
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    if (!IsObject())
        Fail("must be an object");
    std::vector<std::pair<std::string, JsonReader>> members;
    // The order is the file's because ordered_json keeps members as they were inserted.
    for (const auto& member : m_Node->value->items())
        members.emplace_back(member.key(), m_Node->Member(member.value(), member.key()));
    return members;
}

bool JsonReader::BoolOr(std::string_view key, bool fallback) const {
    const std::optional<JsonReader> member = Find(key);
    return member ? member->AsBool() : fallback;
}

int JsonReader::IntOr(std::string_view key, int fallback) const {
    const std::optional<JsonReader> member = Find(key);
    return member ? member->AsInt() : fallback;
}

float JsonReader::FloatOr(std::string_view key, float fallback) const {
    const std::optional<JsonReader> member = Find(key);
    return member ? member->AsFloat() : fallback;
}

std::string JsonReader::StringOr(std::string_view key, std::string_view fallback) const {
    const std::optional<JsonReader> member = Find(key);
    return member ? member->AsString() : std::string(fallback);
}

std::vector<JsonReader> JsonReader::Items() const {
    if (!IsArray())
        Fail("must be a list");
    std::vector<JsonReader> items;
    items.reserve(m_Node->value->size());
    // The size before the push is the index of the item being added, so the first gets "[0]".
    for (const Json& item : *m_Node->value)
        items.push_back(m_Node->Child(item, fmt::format("{}[{}]", m_Node->place, items.size())));
    return items;
}

std::vector<JsonReader> JsonReader::Items(std::size_t count) const {
    std::vector<JsonReader> items = Items();
    if (items.size() != count)
        Fail(fmt::format("must have {} entries, but has {}", count, items.size()));
    return items;
}

void JsonReader::Fail(std::string_view problem) const {
    const std::string& place = m_Node->place;
    // Gives "prices.json: quest.maxGems: must be above 0", or "prices.json: must be an object" at
    // the root.
    throw DataError(fmt::format("{}: {}{}{}", m_Node->document->source, place, place.empty() ? "" : ": ", problem));
}

} // namespace ff
