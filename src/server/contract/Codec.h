// How the contract's records are written as JSON and read back, on both sides of a call.
//
// Reading is strict: every field must be there with its own type, whole numbers must be whole and fit, and a request
// may carry no field that the contract doesn't name. Answers may carry more, which a newer backend adds. Whatever
// doesn't fit throws ContractError, which says where.
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/backend/Operations.h"
#include "server/contract/Wire.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace ff::contract {

using Json = nlohmann::json;

/// A body that doesn't follow the contract.
class ContractError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ties a JSON key to a pointer to member, so that ToJson and FromJson can walk any record with the
// same code. The name is only a view: whatever it refers to must outlive the field, as the string
// literals in the lists below do.
template <class Owner, class Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
    // Only FieldFromJson looks at this. ToJson writes the field either way, and a field that is
    // present is checked for its type either way.
    bool isRequired;
};

/// A field that a body must carry, unless it is a std::optional, which may be absent or null.
template <class Owner, class Member>
constexpr Field<Owner, Member> Named(std::string_view name, Member Owner::*member, bool isRequired = true) {
    // A function rather than a bare Field, so that the owner and the member's type are deduced
    // from the pointer. It must stay constexpr for the lists to be constants.
    return {name, member, isRequired};
}

/// The fields of each record in the order they are written: `static constexpr auto kList = std::tuple{...}`.
template <class T>
struct Fields;

// Covers any type without data members, so an operation that takes or returns nothing needs no
// list. Once such a type gains a member this no longer matches, and it needs its own Fields before
// it can be written or read.
template <class T>
requires std::is_empty_v<T>
struct Fields<T> {
    // Written as `{}`. On reading, the folds over the empty list check nothing and know no name,
    // so a strict reader refuses any key at all.
    static constexpr std::tuple<> kList{};
};

/// An enumeration is written by the names of its values, in the order of the values from 0.
template <class E>
struct EnumNames;

// The position in the list is the value: "Custom" stands at 2, so 2 is written as "Custom" and
// "Custom" is read as 2. Reordering the list or the enumeration alone still compiles, but changes
// what the names mean.
template <>
struct EnumNames<EIdentityKind> {
    // Too many names for the stated size don't compile, but too few do: the places left over would
    // hold empty names, which an empty text in a body would match. Change the size together with
    // the list.
    static constexpr std::array<std::string_view, 5> kList = {"AndroidDevice", "IosDevice", "Custom",
                                                              "AndroidGameService", "IosGameService"};
};

template <>
struct EnumNames<EUserData> {
    static constexpr std::array<std::string_view, 3> kList = {"Writable", "ReadOnly", "Aside"};
};

template <>
struct EnumNames<ELeaseAction> {
    static constexpr std::array<std::string_view, 3> kList = {"Keep", "Take", "Release"};
};

template <>
struct EnumNames<ECloudSave> {
    static constexpr std::array<std::string_view, 3> kList = {"Newest", "Replace", "SetAside"};
};

template <>
struct EnumNames<EGuildAction> {
    // The names are what travels, not the numbers, so renaming one breaks the exchange with a side
    // that still has the old name.
    static constexpr std::array<std::string_view, 6> kList = {
        "Invite", "AcceptInvitation", "Apply", "AcceptApplication", "AddMember", "RemoveMember"};
};

// The records that the backend answers with.

template <>
struct Fields<IdentityProof> {
    // The last three may be absent from a body, but are written all the same.
    static constexpr auto kList =
        std::tuple{Named("publicKeyUrl", &IdentityProof::publicKeyUrl), Named("salt", &IdentityProof::salt),
                   Named("signature", &IdentityProof::signature),       Named("timestamp", &IdentityProof::timestamp),
                   Named("password", &IdentityProof::password, false),  Named("isNew", &IdentityProof::isNew, false),
                   Named("token", &IdentityProof::token, false)};
};

template <>
struct Fields<Identity> {
    static constexpr auto kList =
        std::tuple{Named("kind", &Identity::kind), Named("id", &Identity::id), Named("proof", &Identity::proof, false)};
};

template <>
struct Fields<EntityKey> {
    static constexpr auto kList = std::tuple{Named("id", &EntityKey::id), Named("type", &EntityKey::type)};
};

template <>
struct Fields<PlayLease> {
    using P = PlayLease;
    // Of these only `holderAway` may be left out even when its member is no std::optional.
    static constexpr auto kList = std::tuple{Named("isHeld", &P::isHeld),
                                             Named("isAsked", &P::isAsked),
                                             Named("holderKind", &P::holderKind),
                                             Named("holderSeen", &P::holderSeen),
                                             Named("holderAway", &P::holderAway, false),
                                             Named("cloudVersion", &P::cloudVersion)};
};

template <>
struct Fields<LoginResult> {
    // Adding a required field to an answer makes every answer without it unreadable, which
    // ReadAnswer reports as a server fault. Passing false, as for the token and the lease, lets an
    // answer without the field through.
    static constexpr auto kList = std::tuple{
        Named("playerId", &LoginResult::playerId), Named("entity", &LoginResult::entity),
        Named("newlyCreated", &LoginResult::newlyCreated), Named("profileToken", &LoginResult::profileToken, false),
        Named("lease", &LoginResult::lease, false)};
};

template <>
struct Fields<CloudCopy> {
    static constexpr auto kList = std::tuple{Named("version", &CloudCopy::version)};
};

template <>
struct Fields<TicketedLogin> {
    static constexpr auto kList =
        std::tuple{Named("login", &TicketedLogin::login), Named("ticket", &TicketedLogin::ticket),
                   Named("expires", &TicketedLogin::expires)};
};

template <>
struct Fields<AccountInfo> {
    static constexpr auto kList = std::tuple{Named("playerId", &AccountInfo::playerId),
                                             Named("displayName", &AccountInfo::displayName),
                                             Named("firstLogin", &AccountInfo::firstLogin),
                                             Named("lastLogin", &AccountInfo::lastLogin),
                                             Named("androidDeviceId", &AccountInfo::androidDeviceId),
                                             Named("iosDeviceId", &AccountInfo::iosDeviceId)};
};

template <>
struct Fields<PlayerProfile> {
    static constexpr auto kList =
        std::tuple{Named("playerId", &PlayerProfile::playerId), Named("countryCodes", &PlayerProfile::countryCodes)};
};

template <>
struct Fields<UserDataResult> {
    static constexpr auto kList = std::tuple{Named("data", &UserDataResult::data)};
};

template <>
struct Fields<FunctionResult> {
    static constexpr auto kList =
        std::tuple{Named("value", &FunctionResult::value), Named("logs", &FunctionResult::logs)};
};

template <>
struct Fields<LeaderboardEntry> {
    static constexpr auto kList = std::tuple{
        Named("position", &LeaderboardEntry::position), Named("statValue", &LeaderboardEntry::statValue),
        Named("displayName", &LeaderboardEntry::displayName), Named("playerId", &LeaderboardEntry::playerId)};
};

template <>
struct Fields<LeaderboardResult> {
    static constexpr auto kList =
        std::tuple{Named("version", &LeaderboardResult::version), Named("entries", &LeaderboardResult::entries)};
};

template <>
struct Fields<NewsItem> {
    static constexpr auto kList = std::tuple{Named("published", &NewsItem::published), Named("title", &NewsItem::title),
                                             Named("body", &NewsItem::body)};
};

template <>
struct Fields<TitleNewsResult> {
    static constexpr auto kList = std::tuple{Named("news", &TitleNewsResult::news)};
};

template <>
struct Fields<PlayerTagsResult> {
    static constexpr auto kList = std::tuple{Named("tags", &PlayerTagsResult::tags)};
};

template <>
struct Fields<FriendInfo> {
    static constexpr auto kList =
        std::tuple{Named("playerId", &FriendInfo::playerId), Named("displayName", &FriendInfo::displayName),
                   Named("tags", &FriendInfo::tags)};
};

template <>
struct Fields<FriendListResult> {
    static constexpr auto kList = std::tuple{Named("friends", &FriendListResult::friends)};
};

template <>
struct Fields<CreateSharedGroupResult> {
    static constexpr auto kList = std::tuple{Named("groupId", &CreateSharedGroupResult::groupId)};
};

template <>
struct Fields<SharedGroupDataResult> {
    static constexpr auto kList =
        std::tuple{Named("data", &SharedGroupDataResult::data), Named("members", &SharedGroupDataResult::members)};
};

template <>
struct Fields<GuildInfo> {
    static constexpr auto kList =
        std::tuple{Named("id", &GuildInfo::id), Named("name", &GuildInfo::name), Named("role", &GuildInfo::role)};
};

template <>
struct Fields<GuildListResult> {
    static constexpr auto kList = std::tuple{Named("guilds", &GuildListResult::guilds)};
};

// The parameters of the operations.

template <>
struct Fields<Login::Params> {
    using P = Login::Params;
    // Parameters are read strictly by default, so a field added here is refused by a strict reader
    // that still has the shorter list.
    static constexpr auto kList =
        std::tuple{Named("titleId", &P::titleId), Named("identity", &P::identity),
                   Named("createAccount", &P::createAccount), Named("launch", &P::launch), Named("device", &P::device)};
};

// May stand after the lists of records that hold this type: a list stores only pointers to
// members, and the Fields of a member's type are looked up when a record is written or read.
template <>
struct Fields<PlayDevice> {
    static constexpr auto kList = std::tuple{Named("id", &PlayDevice::id), Named("kind", &PlayDevice::kind)};
};

template <>
struct Fields<Lease::Params> {
    static constexpr auto kList = std::tuple{Named("action", &Lease::Params::action)};
};

template <>
struct Fields<CloudUpload> {
    using P = CloudUpload;
    static constexpr auto kList = std::tuple{Named("values", &P::values), Named("version", &P::version),
                                             Named("grants", &P::grants), Named("mode", &P::mode)};
};

template <>
struct Fields<Link::Params> {
    static constexpr auto kList =
        std::tuple{Named("identity", &Link::Params::identity), Named("force", &Link::Params::force)};
};

template <>
struct Fields<GetAccountInfo::Params> {
    static constexpr auto kList = std::tuple{Named("playerId", &GetAccountInfo::Params::playerId)};
};

template <>
struct Fields<FindAccount::Params> {
    static constexpr auto kList = std::tuple{Named("displayName", &FindAccount::Params::displayName)};
};

template <>
struct Fields<GetProfile::Params> {
    static constexpr auto kList = std::tuple{Named("playerId", &GetProfile::Params::playerId)};
};

template <>
struct Fields<SetDisplayName::Params> {
    static constexpr auto kList = std::tuple{Named("name", &SetDisplayName::Params::name)};
};

template <>
struct Fields<GetUserData::Params> {
    using P = GetUserData::Params;
    static constexpr auto kList =
        std::tuple{Named("kind", &P::kind), Named("playerId", &P::playerId), Named("keys", &P::keys)};
};

template <>
struct Fields<UpdateUserData::Params> {
    static constexpr auto kList = std::tuple{Named("values", &UpdateUserData::Params::values)};
};

template <>
struct Fields<RemoveUserData::Params> {
    static constexpr auto kList = std::tuple{Named("keys", &RemoveUserData::Params::keys)};
};

template <>
struct Fields<CallFunction::Params> {
    using P = CallFunction::Params;
    static constexpr auto kList = std::tuple{Named("name", &P::name), Named("parameters", &P::parameters)};
};

template <>
struct Fields<RunScript::Params> {
    using P = RunScript::Params;
    // The same names as for CallFunction, but Fields is chosen by the exact type, so each type
    // needs its own list.
    static constexpr auto kList = std::tuple{Named("name", &P::name), Named("parameters", &P::parameters)};
};

template <>
struct Fields<GetLeaderboard::Params> {
    using P = GetLeaderboard::Params;
    static constexpr auto kList = std::tuple{Named("statistic", &P::statistic), Named("version", &P::version),
                                             Named("maxEntries", &P::maxEntries)};
};

template <>
struct Fields<GetPlayerTags::Params> {
    static constexpr auto kList = std::tuple{Named("playerId", &GetPlayerTags::Params::playerId)};
};

template <>
struct Fields<RemoveFriend::Params> {
    static constexpr auto kList = std::tuple{Named("friendId", &RemoveFriend::Params::friendId)};
};

template <>
struct Fields<SetFriendTags::Params> {
    using P = SetFriendTags::Params;
    static constexpr auto kList = std::tuple{Named("friendId", &P::friendId), Named("tags", &P::tags)};
};

template <>
struct Fields<CreateSharedGroup::Params> {
    static constexpr auto kList = std::tuple{Named("groupId", &CreateSharedGroup::Params::groupId)};
};

template <>
struct Fields<AddSharedGroupMembers::Params> {
    using P = AddSharedGroupMembers::Params;
    static constexpr auto kList = std::tuple{Named("groupId", &P::groupId), Named("playerIds", &P::playerIds)};
};

template <>
struct Fields<RemoveSharedGroupMembers::Params> {
    using P = RemoveSharedGroupMembers::Params;
    static constexpr auto kList = std::tuple{Named("groupId", &P::groupId), Named("playerIds", &P::playerIds)};
};

template <>
struct Fields<UpdateSharedGroupData::Params> {
    using P = UpdateSharedGroupData::Params;
    static constexpr auto kList = std::tuple{Named("groupId", &P::groupId), Named("values", &P::values)};
};

template <>
struct Fields<GetSharedGroupData::Params> {
    static constexpr auto kList = std::tuple{Named("groupId", &GetSharedGroupData::Params::groupId)};
};

template <>
struct Fields<CreateGuild::Params> {
    static constexpr auto kList = std::tuple{Named("name", &CreateGuild::Params::name)};
};

template <>
struct Fields<DeleteGuild::Params> {
    static constexpr auto kList = std::tuple{Named("guild", &DeleteGuild::Params::guild)};
};

template <>
struct Fields<ChangeGuild::Params> {
    using P = ChangeGuild::Params;
    // The list doesn't depend on the action: the reader asks for the same keys whichever action it
    // finds.
    static constexpr auto kList =
        std::tuple{Named("action", &P::action), Named("guild", &P::guild), Named("member", &P::member)};
};

// Writing and reading.

namespace detail {

// These flags choose a branch in ToJson and FromJson. They match the exact type, without const or
// a reference, which is how both functions deduce T.
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

/// What a reader lets through.
struct Reading {
    // Strict unless set. The same Reading is handed down to nested records and list items, so an
    // answer may carry extra fields at any depth.
    bool allowsUnknownFields = false;
};

// Being [[noreturn]], it can end a function that returns a value, as in ParameterFromJson. The
// place comes first in the message: "The body.id is not a text".
[[noreturn]] inline void Reject(std::string_view where, std::string_view what) {
    throw ContractError(fmt::format("{} {}", where, what));
}

// Builds the path that an error names: "The body" and "tags" give "The body.tags", and a list adds
// the index, as in "The body.tags[2]". The result is a temporary, which lives until the call it is
// passed to returns, so a callee must not keep the view.
inline std::string Inside(std::string_view where, std::string_view name) {
    return fmt::format("{}.{}", where, name);
}

Json ParameterToJson(const Parameters::mapped_type& value);
// The type isn't known beforehand, so the JSON value decides it. Numbers must be whole and fit an
// int, and lists may hold only texts; null and objects are refused.
Parameters::mapped_type ParameterFromJson(const Json& json, std::string_view where);
// Both bounds are inclusive. A number stored as unsigned is checked against `highest` alone, so
// the range must include 0. For an int, 3000000000 is refused as too large and -3000000000 as out
// of range; 3.0 is refused as not whole.
std::int64_t ReadWholeNumber(const Json& json, std::string_view where, std::int64_t lowest, std::int64_t highest);

// The branch is chosen at compile time from the exact type. Whatever matches none of the special
// cases is taken as a record, and doesn't compile without a Fields list.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> || std::is_same_v<T, int> ||
                  std::is_same_v<T, std::int64_t> || std::is_same_v<T, KeyValues>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        const auto& names = EnumNames<T>::kList;
        const auto index = static_cast<std::size_t>(value);
        // The cast turns a negative value into a huge index, so one comparison covers both ends. A
        // value without a name becomes null, which the reader refuses for a plain enumeration but
        // takes as absent for an optional one.
        return index < names.size() ? Json(names[index]) : Json(nullptr);
    } else if constexpr (kIsOptional<T>) {
        // An empty optional is written as null rather than left out; the reader takes both to mean
        // the same.
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (kIsVector<T>) {
        // Made an array from the start, so that an empty vector is written as `[]`. A default Json
        // would be null, which the reader refuses as no list.
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(ToJson(item));
        return array;
    } else if constexpr (std::is_same_v<T, Parameters>) {
        Json object = Json::object();
        for (const auto& [name, parameter] : value)
            object[name] = ParameterToJson(parameter);
        return object;
    } else {
        // An object from the start for the same reason: a record without fields must come out as
        // `{}`, not null.
        Json object = Json::object();
        // Unpacks the list into one assignment for each field and recurses through ToJson, so
        // nested records, lists and optionals need no code of their own.
        std::apply(
            [&](const auto&... field) { ((object[std::string(field.name)] = ToJson(value.*field.member)), ...); },
            Fields<T>::kList);
        return object;
    }
}

// FromJson hands each field of a record to FieldFromJson, which calls FromJson again for the
// member's value. This mutual recursion reads records within records.
template <class T>
void FromJson(const Json& json, T& value, const Reading& reading, std::string_view where);

template <class Owner, class Member>
void FieldFromJson(const Json& object, Owner& owner, const Field<Owner, Member>& field, const Reading& reading,
                   std::string_view where) {
    // The caller has already checked that this is an object. Unlike operator[], find can be used
    // on a const object and adds no key.
    const auto found = object.find(field.name);
    // A missing key has three outcomes: an optional member is emptied, whatever it held before; a
    // required one is refused; any other is left untouched. The optional case is an `if constexpr`
    // because std::nullopt can't be assigned to most other types.
    if (found == object.end()) {
        if constexpr (kIsOptional<Member>)
            owner.*field.member = std::nullopt;
        else if (field.isRequired)
            Reject(Inside(where, field.name), "is missing");
        return;
    }
    // Null is not the same as absent here: unless the member's own type accepts null, as
    // std::optional does, it is refused even for a field that isn't required.
    FromJson(*found, owner.*field.member, reading, Inside(where, field.name));
}

// Throws at the first mismatch and may leave `value` half filled, so a caller must discard it
// then. Read does, as its value is local.
template <class T>
void FromJson(const Json& json, T& value, const Reading& reading, std::string_view where) {
    if constexpr (std::is_same_v<T, std::string>) {
        // The type is checked before each get, because the library would otherwise throw its own
        // exception, which the handlers for ContractError don't catch, or quietly convert, say, a
        // fraction to an integer.
        if (!json.is_string())
            Reject(where, "is not a text");
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean())
            Reject(where, "is not true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
        using Limits = std::numeric_limits<T>;
        // The limits are those of T itself, so the cast can't change the number.
        value = static_cast<T>(ReadWholeNumber(json, where, Limits::min(), Limits::max()));
    } else if constexpr (std::is_enum_v<T>) {
        const auto& names = EnumNames<T>::kList;
        // A value that isn't a text takes the same path as an unknown name. The type test must
        // come first, since get_ref throws on any other type. Names match exactly, including case.
        const auto found =
            json.is_string() ? std::ranges::find(names, json.get_ref<const std::string&>()) : names.end();
        if (found == names.end())
            Reject(where, "is not one of the names it may have");
        // The place in the list is the value: for ELeaseAction "Take" is found at 1 and becomes
        // the value 1.
        value = static_cast<T>(found - names.begin());
    } else if constexpr (kIsOptional<T>) {
        if (json.is_null()) {
            value = std::nullopt;
        } else {
            // Gives the optional a fresh value to read into; dereferencing it while empty would be
            // undefined.
            value.emplace();
            FromJson(json, *value, reading, where);
        }
    } else if constexpr (kIsVector<T>) {
        if (!json.is_array())
            Reject(where, "is not a list");
        // Replaces old items and makes room for all, so that each index below exists. The size
        // comes from the body, but Parse bounds it: at 64 bytes counted for each value, 2 MiB
        // leaves room for at most 32767 items beside the list itself.
        value.assign(json.size(), {});
        for (std::size_t index = 0; index < json.size(); ++index)
            FromJson(json[index], value[index], reading, fmt::format("{}[{}]", where, index));
    } else if constexpr (std::is_same_v<T, KeyValues> || std::is_same_v<T, Parameters>) {
        if (!json.is_object())
            Reject(where, "is not an object");
        // Drops entries from before. Without this, emplace below would also keep an old parameter
        // of the same name instead of the one just read.
        value.clear();
        for (const auto& [key, item] : json.items()) {
            if constexpr (std::is_same_v<T, KeyValues>)
                FromJson(item, value[key], reading, Inside(where, key));
            else
                value.emplace(key, ParameterFromJson(item, Inside(where, key)));
        }
    } else {
        if (!json.is_object())
            Reject(where, "is not an object");
        // Fields are read in the order of the list, so when several are wrong the error names the
        // first of them in that order.
        std::apply([&](const auto&... field) { (FieldFromJson(json, value, field, reading, where), ...); },
                   Fields<T>::kList);
        // Comes after the listed fields, so a missing or mistyped field is reported ahead of an
        // unknown one.
        if (reading.allowsUnknownFields)
            return;
        for (const auto& item : json.items()) {
            const std::string& key = item.key();
            // True if any name in the list equals the key. With the list of Lease::Params, a key
            // "force" matches nothing and is refused as "The body.force is not a field of the
            // contract".
            const bool isKnown =
                std::apply([&](const auto&... field) { return ((field.name == key) || ...); }, Fields<T>::kList);
            if (!isKnown)
                Reject(Inside(where, key), "is not a field of the contract");
        }
    }
}

/// The deepest that a document may nest its lists and objects. The game's own nest a few levels at most: records in
/// a list in an answer.
inline constexpr std::size_t kMaxDepth = 32;
/// The most that a parsed document may take in memory, as Parse counts it. The largest that the game sends or reads
/// is a cloud load of a save at its quota, 1 MiB; the body limit is 1 MiB too.
inline constexpr std::size_t kMaxDocumentBytes = 2 * 1024 * 1024;

/// Parses the text, or throws ContractError. A text that nests deeper than kMaxDepth, or would take more than
/// kMaxDocumentBytes once parsed, is refused before anything is built.
Json Parse(std::string_view text);
/// Never throws: a text that is not UTF-8 is written with replacement characters.
std::string Dump(const Json& json);

} // namespace detail

/// A record, parameters or result as the text of a body.
template <class T>
std::string Write(const T& value) {
    // A text that is not valid UTF-8 doesn't come back unchanged, since Dump puts replacement
    // characters in it.
    return detail::Dump(detail::ToJson(value));
}

/// Reads what `Write` wrote. A request's parameters may carry no unknown field; an answer may.
template <class T>
T Read(std::string_view text, bool allowsUnknownFields = false) {
    // The braces give members without a constructor or default of their own a zero value, so a
    // field that a body may leave out never holds garbage.
    T value{};
    // "The body" is the root of each path in the errors. Parse applies the limits on depth and
    // size before any field is looked at.
    detail::FromJson(detail::Parse(text), value, {allowsUnknownFields}, "The body");
    return value;
}

/// `{"error":{"code":N,"status":S,"message":"…"}}`.
std::string WriteError(const BackendError& error);
/// The error of an answer that is no success, from its body if it has one, else from its status alone.
BackendError ReadError(const WireAnswer& answer, std::string_view label);

// At most one of the two is set. Both are null when the body was a JSON null, so a null result
// alone doesn't mean failure: look at `error` first.
template <class Result>
struct Outcome {
    std::shared_ptr<const Result> result; ///< Null when the answer carried nothing, or on an error.
    BackendErrorPtr error;
};

/// What an answer means to the game. Never throws.
template <class Op>
Outcome<typename Op::Result> ReadAnswer(const WireAnswer& answer, std::string_view label) {
    // No other status counts as success, not even 204: everything else goes to ReadError,
    // including 0, which it reports as no connection.
    constexpr int kSuccess = 200;
    if (answer.status != kSuccess)
        return {nullptr, std::make_shared<BackendError>(ReadError(answer, label))};
    try {
        // Tested before Read, which would refuse null as no object. An empty body is a different
        // case: it is not JSON, so it ends as an error below.
        if (detail::Parse(answer.body).is_null())
            return {};
        // Extra fields are let through here, so a backend can add to its answers without breaking
        // games that don't know the new fields.
        return {std::make_shared<typename Op::Result>(Read<typename Op::Result>(answer.body, true)), nullptr};
    } catch (const ContractError& error) {
        // The status was a success but the body didn't fit, so it is reported as a server fault
        // instead of under the status received. With the label "Load" the message may read "Load:
        // the answer can't be read: The body is not JSON".
        return {nullptr, std::make_shared<BackendError>(
                             BackendError{EBackendError::ServerFault, BackendError::kStatusFault,
                                          fmt::format("{}: the answer can't be read: {}", label, error.what())})};
    }
}

} // namespace ff::contract
