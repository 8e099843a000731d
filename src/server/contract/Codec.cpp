#include "server/contract/Codec.h"

namespace ff::contract {
namespace detail {

Json ParameterToJson(const Parameters::mapped_type& value) {
    return std::visit([](const auto& item) { return ToJson(item); }, value);
}

Parameters::mapped_type ParameterFromJson(const Json& json, std::string_view where) {
    constexpr Reading kStrict;
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number()) {
        int number = 0;
        FromJson(json, number, kStrict, where);
        return number;
    }
    if (json.is_array()) {
        Strings texts;
        FromJson(json, texts, kStrict, where);
        return texts;
    }
    Reject(where, "is not a whole number, true or false, a text or a list of texts");
}

std::int64_t ReadWholeNumber(const Json& json, std::string_view where, std::int64_t lowest, std::int64_t highest) {
    // A number too large for 64 bits is read as a fraction, and refused as one.
    if (!json.is_number_integer())
        Reject(where, "is not a whole number");
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(highest))
            Reject(where, "is too large");
        return static_cast<std::int64_t>(value);
    }
    const auto value = json.get<std::int64_t>();
    if (value < lowest || value > highest)
        Reject(where, "is out of range");
    return value;
}

namespace {

/// Walks a text without building anything, and stops at the first value that is nested too deep or would take the
/// document past its room. What a document takes is counted as the parser would spend on it: each value's own room,
/// the room of each key of an object, and the bytes of every text.
class DocumentBounds {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Value(); }
    bool boolean(bool /*value*/) { return Value(); }
    bool number_integer(number_integer_t /*value*/) { return Value(); }
    bool number_unsigned(number_unsigned_t /*value*/) { return Value(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) { return Value(); }
    bool string(string_t& text) { return Value(text.size()); }
    bool binary(binary_t& bytes) { return Value(bytes.size()); }
    bool key(string_t& text) { return Count(kValueBytes + text.size()); }
    bool start_object(std::size_t /*size*/) { return Open(); }
    bool start_array(std::size_t /*size*/) { return Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*e*/) {
        return false;
    }

    /// Empty if the document fits.
    const char* excess = nullptr;

private:
    /// What the parser spends on one value, or on one key of an object, beside its bytes: the value itself, its
    /// share of the list or map it sits in, and what the allocator keeps beside each block.
    static constexpr std::size_t kValueBytes = 64;

    bool Value(std::size_t bytes = 0) { return Count(kValueBytes + bytes); }
    bool Count(std::size_t bytes) {
        m_Bytes += bytes;
        if (m_Bytes <= kMaxDocumentBytes)
            return true;
        excess = "takes too much room";
        return false;
    }
    bool Open() {
        if (++m_Depth > kMaxDepth) {
            excess = "is nested too deep";
            return false;
        }
        return Value();
    }
    bool Close() {
        --m_Depth;
        return true;
    }

    std::size_t m_Bytes = 0;
    std::size_t m_Depth = 0;
};

} // namespace

Json Parse(std::string_view text) {
    DocumentBounds bounds;
    const bool isJson = Json::sax_parse(text, &bounds);
    if (bounds.excess != nullptr)
        throw ContractError(fmt::format("The body {}", bounds.excess));
    if (!isJson)
        throw ContractError("The body is not JSON");
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        throw ContractError("The body is not JSON");
    return json;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace detail

std::string WriteError(const BackendError& error) {
    return detail::Dump(
        {{"error", {{"code", static_cast<int>(error.code)}, {"status", error.status}, {"message", error.message}}}});
}

BackendError ReadError(const WireAnswer& answer, std::string_view label) {
    if (answer.status == 0)
        return {EBackendError::Unreachable, BackendError::kStatusUnavailable, fmt::format("{}: no connection", label)};
    Json json;
    try {
        json = detail::Parse(answer.body);
    } catch (const ContractError&) {
        json = nullptr; // Read as a proxy's answer, below.
    }
    const auto* error = json.is_object() && json.contains("error") ? &json["error"] : nullptr;
    const auto has = [&](const char* name, bool (Json::*isOfType)() const noexcept) {
        return error->is_object() && error->contains(name) && ((*error)[name].*isOfType)();
    };
    if (error && has("code", &Json::is_number_integer) && has("status", &Json::is_number_integer) &&
        has("message", &Json::is_string)) {
        return {static_cast<EBackendError>((*error)["code"].get<int>()), (*error)["status"].get<int>(),
                (*error)["message"].get<std::string>()};
    }
    // Not the backend's own answer, but a proxy's or a load balancer's: the status is all there is.
    const auto code = [&] {
        switch (answer.status) {
        case BackendError::kStatusNotLoggedIn: return EBackendError::NotLoggedIn;
        case BackendError::kStatusNotFound: return EBackendError::NotFound;
        case BackendError::kStatusUnavailable:
        case BackendError::kStatusNoRoom: return EBackendError::StoreFailure;
        default:
            return answer.status >= BackendError::kStatusFault ? EBackendError::ServerFault
                                                               : EBackendError::InvalidRequest;
        }
    }();
    return {code, answer.status, fmt::format("{}: status {}", label, answer.status)};
}

} // namespace ff::contract
