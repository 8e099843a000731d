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

Json Parse(std::string_view text) {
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
    const Json json = Json::parse(answer.body, nullptr, false);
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
