/*
 * Turns call parameters and ledger grants into JSON text and back, and checks the form of grant
 * keys. ParametersJson and ParametersFrom are the shared pair: both the single-call texts and the
 * grant lists go through them, so a new parameter type has to be handled in both. Reading is
 * strict, and input that doesn't fit ends in a DataError. Nothing here keeps state between calls.
 */
#include "platform/backend/Grants.h"

#include "platform/data/DataError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace ff {
namespace {

using Json = nlohmann::json;

bool IsKeyCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '.' || character == '_' || character == ':' ||
           character == '-';
}

// The key is left out, so two calls that differ only in their key give the same text.
Json ParametersJson(const Parameters& parameters) {
    Json object = Json::object();
    for (const auto& [name, value] : parameters)
        if (name != kGrantKeyParameter)
            std::visit([&object, &key = name](const auto& held) { object[key] = held; }, value);
    return object;
}

Parameters ParametersFrom(const Json& object) {
    if (!object.is_object())
        throw DataError("parameters are no object");
    Parameters parameters;
    for (const auto& [name, value] : object.items()) {
        // The JSON type alone picks the C++ type. 5 becomes an int, while 5.0 and 2147483648 are
        // thrown out rather than rounded or cut. An empty array passes as an empty Strings.
        if (value.is_boolean()) {
            parameters[name] = value.get<bool>();
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<int>::max()) {
            parameters[name] = value.get<int>();
        } else if (value.is_string()) {
            parameters[name] = value.get<std::string>();
        } else if (value.is_array() && std::ranges::all_of(value, [](const Json& item) { return item.is_string(); })) {
            parameters[name] = value.get<Strings>();
        } else {
            throw DataError(fmt::format("parameter {} has no type that a call can carry", name));
        }
    }
    return parameters;
}

// `read` runs inside the try, so a missing field or a wrong type that it meets becomes a DataError
// too, not just malformed JSON.
template <class Read>
auto Parsed(std::string_view text, const Read& read) {
    try {
        return read(Json::parse(text));
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

} // namespace

bool IsGrantKey(std::string_view key) {
    return !key.empty() && key.size() <= kMaxGrantKeyLength && std::ranges::all_of(key, IsKeyCharacter);
}

std::string ParametersText(const Parameters& parameters) {
    // Invalid UTF-8 is written as the replacement character; the default handler would throw here.
    return ParametersJson(parameters).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Parameters ParseParameters(std::string_view text) {
    return Parsed(text, ParametersFrom);
}

std::string GrantsText(const std::vector<GrantRecord>& grants) {
    Json list = Json::array();
    for (const GrantRecord& grant : grants) {
        Json item = {
            {"key", grant.key}, {"function", grant.function}, {"parameters", ParametersJson(grant.parameters)}};
        // A missing answer is written as null, because ParseGrants requires the field. An empty
        // text stays distinct from it.
        item["answer"] = grant.answer ? Json(*grant.answer) : Json();
        list.push_back(std::move(item));
    }
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<GrantRecord> ParseGrants(std::string_view text) {
    return Parsed(text, [](const Json& list) {
        if (!list.is_array())
            throw DataError("grants are no list");
        std::vector<GrantRecord> grants;
        for (const Json& item : list) {
            GrantRecord grant{item.at("key").get<std::string>(), item.at("function").get<std::string>(),
                              ParametersFrom(item.at("parameters")), std::nullopt};
            if (const Json& answer = item.at("answer"); !answer.is_null())
                grant.answer = answer.get<std::string>();
            // One malformed key rejects the whole list, not just its grant.
            if (!IsGrantKey(grant.key))
                throw DataError("a grant's key is malformed");
            grants.push_back(std::move(grant));
        }
        return grants;
    });
}

} // namespace ff
