/*
 * Checks that what goes over the wire survives being written as JSON and read back, and that
 * chosen messages keep their exact text. Sample fills a value recursively along Fields<T>::kList,
 * and ExpectRoundTrip writes, reads and rewrites it for the parameters and results that
 * Operations::ForEach visits. The remaining tests hold literal JSON against Read and Write, and
 * feed ReadAnswer pairs of HTTP status and body to see which give a result and which an error.
 */
#include "server/contract/Codec.h"

#include <gtest/gtest.h>

#include <set>

namespace ff::contract {
namespace {

/// A value of every field unlike its default, and texts that a store or a parser could take for something else.
template <class T>
T Sample() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "Ann's \"shop\" \\ %_ 名前 \u00e9'); DROP TABLE accounts; --";
    } else if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return std::numeric_limits<int>::min();
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return std::numeric_limits<std::int64_t>::max();
    } else if constexpr (std::is_enum_v<T>) {
        // The last name's index: three names give 2. This takes the enumerators to count up from 0
        // without gaps; an enum with a single name would give its default.
        return static_cast<T>(EnumNames<T>::kList.size() - 1);
    } else if constexpr (detail::kIsOptional<T>) {
        return Sample<typename T::value_type>();
    } else if constexpr (detail::kIsVector<T>) {
        // One filled element and one default one, so an element that holds nothing must still keep
        // its place.
        return {Sample<typename T::value_type>(), {}};
    } else if constexpr (std::is_same_v<T, KeyValues>) {
        return {{"", ""}, {Sample<std::string>(), "{\"not\": \"parsed\"}"}};
    } else if constexpr (std::is_same_v<T, Parameters>) {
        return {
            {"number", std::numeric_limits<int>::max()}, {"flag", false}, {"text", ""}, {"texts", Strings{"a", ""}}};
    } else {
        T value{};
        // Each entry of kList carries a pointer to member and the fold assigns through it, so
        // nested structs fill themselves by the same recursion. A member that isn't in kList keeps
        // its default.
        std::apply(
            [&](const auto&... field) {
                ((value.*field.member = Sample<std::remove_cvref_t<decltype(value.*field.member)>>()), ...);
            },
            Fields<T>::kList);
        return value;
    }
}

template <class T>
void ExpectRoundTrip(std::string_view what) {
    const std::string written = Write(Sample<T>());
    // Without this a Write that dropped every field would pass, since the same bare text would
    // come back twice.
    EXPECT_NE(written, Write(T{})) << what;
    EXPECT_EQ(Write(Read<T>(written)), written) << what;
}

TEST(ContractTest, EveryOperationsParametersAndResultComeBackAsTheyWent) {
    std::set<std::string_view> names;
    Operations::ForEach([&]<class Op>() {
        EXPECT_TRUE(names.insert(Op::kName).second) << Op::kName << " twice";
        // An empty type has nothing to differ in, so the inequality in ExpectRoundTrip could never
        // hold for it.
        if constexpr (!std::is_empty_v<typename Op::Params>)
            ExpectRoundTrip<typename Op::Params>(Op::kName);
        if constexpr (!std::is_empty_v<typename Op::Result>)
            ExpectRoundTrip<typename Op::Result>(Op::kName);
    });
    EXPECT_EQ(names.size(), 29U);
}

// What a game of this version sends and what a server reads must never change under either.
TEST(ContractTest, TheWireFormatIsFixed) {
    const ChangeGuild::Params change{EGuildAction::AcceptApplication, {"7", "group"}, {"A1", "player"}};
    EXPECT_EQ(Write(change), R"({"action":"AcceptApplication","guild":{"id":"7","type":"group"},)"
                             R"("member":{"id":"A1","type":"player"}})");
    const CallFunction::Params call{"AddGlobalPoint", {{"addAmount", -3}, {"ids", Strings{"a"}}, {"watchAd", true}}};
    EXPECT_EQ(Write(call), R"({"name":"AddGlobalPoint","parameters":{"addAmount":-3,"ids":["a"],"watchAd":true}})");
    EXPECT_EQ(Write(FunctionResult{}), R"({"logs":[],"value":null})");
    EXPECT_EQ(Read<GetLeaderboard::Params>(R"({"statistic":"GlobalPoint","maxEntries":5})").version, std::nullopt);
}

TEST(ContractTest, EachKindOfParameterKeepsItsType) {
    const std::pair<const char*, Parameters::mapped_type> cases[] = {
        {"0", 0},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483647", std::numeric_limits<int>::max()},
        {"false", false},
        {"\"7\"", std::string("7")},
        {"[]", Strings{}},
        {"[\"\",\"b\"]", Strings{"", "b"}},
    };
    for (const auto& [text, value] : cases) {
        // Doubled braces are fmt's escape for one: for the text 0 the body is
        // {"name":"f","parameters":{"p":0}}. Writing it back must give the same characters, so the
        // cases are spelled as Write spells them, without spaces.
        const std::string body = fmt::format(R"({{"name":"f","parameters":{{"p":{}}}}})", text);
        const auto read = Read<CallFunction::Params>(body);
        EXPECT_EQ(read.parameters.at("p"), value) << text;
        EXPECT_EQ(Write(read), body);
    }
}

TEST(ContractTest, AnAnswerMayCarryMoreThanARequestMay) {
    const std::string login = R"({"displayName":"Ann","firstLogin":1,"lastLogin":2,"androidDeviceId":"",)"
                              R"("iosDeviceId":"","playerId":"A1","addedLater":{"x":[1]}})";
    EXPECT_EQ(Read<AccountInfo>(login, true).displayName, "Ann");
    EXPECT_THROW(Read<AccountInfo>(login), ContractError);
}

TEST(ContractTest, EveryAnswerReadsAsAResultOrAnError) {
    struct Case {
        WireAnswer answer;
        std::optional<EBackendError> error;
        // What the error carries, which isn't always what came in: status 0 becomes
        // kStatusUnavailable, and a 200 with an unreadable body becomes kStatusFault. Not compared
        // where no error is expected.
        int status;
    };
    const BackendError refusal{EBackendError::DeviceLinkedElsewhere, BackendError::kStatusRefused, "Link: taken"};
    const Case cases[] = {
        {{200, R"({"logs":["ran"],"value":"True"})"}, std::nullopt, 0},
        {{200, "null"}, std::nullopt, 0},
        {{0, ""}, EBackendError::Unreachable, BackendError::kStatusUnavailable},
        {{400, WriteError(refusal)}, refusal.code, refusal.status},
        {{401, "<html>Log in</html>"}, EBackendError::NotLoggedIn, 401},
        {{502, "Bad gateway"}, EBackendError::ServerFault, 502},
        {{503, ""}, EBackendError::StoreFailure, 503},
        {{200, R"({"value":7})"}, EBackendError::ServerFault, BackendError::kStatusFault},
        {{200, "{"}, EBackendError::ServerFault, BackendError::kStatusFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.answer.status, c.answer.body));
        const auto outcome = ReadAnswer<CallFunction>(c.answer, "RateGame");
        // Has to be fatal: the branches below dereference c.error or the result on the strength of
        // this match.
        ASSERT_EQ(outcome.error != nullptr, c.error.has_value());
        if (outcome.error) {
            EXPECT_EQ(outcome.error->code, *c.error);
            EXPECT_EQ(outcome.error->status, c.status);
            EXPECT_FALSE(outcome.error->message.empty());
        } else if (c.answer.body != "null") {
            EXPECT_EQ(outcome.result->value, "True");
            EXPECT_EQ(outcome.result->logs, Strings{"ran"});
        } else {
            // A body of null is a success without a result, so a caller can meet two null pointers
            // at once.
            EXPECT_EQ(outcome.result, nullptr);
        }
    }
    EXPECT_EQ(ReadAnswer<Link>({400, WriteError(refusal)}, "Link").error->message, refusal.message);
}

} // namespace
} // namespace ff::contract
