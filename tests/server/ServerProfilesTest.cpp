// A game-services profile leads to its account only with its password, on a running foil-server: the first sign-in
// that proves one claims the name, and a client that isn't the game can neither open nor take someone else's.
#include "server/ServerAttackKit.h"

#include "server/net/Pbkdf2Hasher.h"
#include "server/rules/ProfilePasswords.h"

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using testing::HasSubstr;

// One sign-in as a test writes it down. The field order is part of its use: the tests fill it by
// position, as in {"ann", "anns secret", true} for profile, password and isNew, and by designators
// such as .profile, .token, .kind, which C++ accepts only in the order of declaration.
struct SignIn {
    std::string profile;
    std::string password;
    // Decides which refusal a wrong password gets on a name that is held: WrongPassword when
    // false, ProfileNameTaken when true. With the right password it makes no difference.
    bool isNew = false;
    /// In place of the password: what an earlier proven sign-in gave.
    std::string token;
    EIdentityKind kind = EIdentityKind::AndroidGameService;

    // Copies the empty fields too, so a sign-in by token goes out with an empty password, and one
    // by password with an empty token.
    Identity AsIdentity() const {
        Identity identity{kind, profile};
        identity.proof.password = password;
        identity.proof.isNew = isNew;
        identity.proof.token = token;
        return identity;
    }
};

// The helpers turn an answer into one string, a player's id, "done" or "code N", so that a single
// comparison checks both that a call was let in or refused and whom it reached or why not.
class ServerProfilesTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerProfilesTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }

    /// A sign-in on a new device, as the game makes it: the account of the profile, or the refusal's code.
    std::string LogInWith(const SignIn& signIn) {
        // With createAccount off, a name that leads nowhere is answered NotFound instead of
        // getting a fresh account, which would hide the difference.
        return Outcome(
            Call<contract::Login>({.identity = signIn.AsIdentity(), .createAccount = false, .launch = "attack"}, ""));
    }
    /// What a proven sign-in gives its device.
    std::string TokenOf(const SignIn& signIn) {
        // Makes the same call as LogInWith, but keeps the token, which Outcome drops. The check
        // below is an EXPECT because gtest's ASSERT can't be used in a function that returns a
        // value; a refused sign-in therefore fails the test and yields an empty token.
        const RawAnswer answer =
            Call<contract::Login>({.identity = signIn.AsIdentity(), .createAccount = false, .launch = "attack"}, "");
        EXPECT_EQ(answer.Status(), 200) << answer.Body();
        return answer.Status() == 200 ? contract::Read<contract::TicketedLogin>(answer.Body()).login.profileToken : "";
    }
    // Links without force, so a profile that is already linked to another account stays there even
    // when the proof is right.
    std::string Link(const Player& player, const SignIn& signIn) {
        return Outcome(Call<contract::Link>({.identity = signIn.AsIdentity(), .force = false}, player.ticket));
    }

    static std::string Outcome(const RawAnswer& answer) {
        if (answer.Status() == 200) {
            const auto body = answer.Body();
            // Login and link both answer 200, and the playerId in the body tells them apart: a
            // login's answer is read for its id, and one without it counts as "done".
            return body.find("playerId") == std::string::npos
                       ? "done"
                       : contract::Read<contract::TicketedLogin>(body).login.playerId;
        }
        return fmt::format("code {}", static_cast<int>(contract::ReadError({answer.Status(), answer.Body()}, "").code));
    }
    // Must keep the same format as the refusals from Outcome, since the tests compare the two as
    // text.
    static std::string Code(EBackendError error) { return fmt::format("code {}", static_cast<int>(error)); }
};

// Any store but Sqlite is named ServerOnPostgres here. A further store needs a name of its own, as
// gtest refuses two instances of the same name.
INSTANTIATE_TEST_SUITE_P(, ServerProfilesTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerProfilesTest, TheFirstSignInChoosesThePasswordThatTheNextDeviceTypes) {
    const SignIn ann{"ann", "anns secret", true};
    // This try comes before the link on purpose: it must not claim the name, or tie it to anyone,
    // although it carries a password and isNew.
    ASSERT_EQ(LogInWith(ann), Code(EBackendError::NotFound)) << "a new profile leads nowhere yet";
    ASSERT_EQ(Link(m_Ann, ann), "done");

    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id) << "the next device reaches the same account";
    EXPECT_EQ(LogInWith({"ann", "anns secreT"}), Code(EBackendError::WrongPassword));
    EXPECT_EQ(LogInWith({"ann", "not hers", true}), Code(EBackendError::ProfileNameTaken));
    EXPECT_EQ(LogInWith({"ann", "anns secret", true}), m_Ann.id) << "its owner is let in, new or not";
    EXPECT_EQ(Link(m_Ann, {"ann", "anns secret"}), "done") << "linking it again proves it again";
}

TEST_P(ServerProfilesTest, AProfileIsNeverOpenedOrTakenWithoutItsPassword) {
    ASSERT_EQ(Link(m_Ann, {"ann", "anns secret", true}), "done");
    // The calls run while this table is being built, from top to bottom, and the loop below merely
    // compares their outcomes. The wrong passwords given for "ann" add up in one count of tries,
    // so further rows could reach kTriesPerProfile and turn the later answers into TooManyTries.
    const struct {
        const char* attack;
        std::string outcome;
        EBackendError refusal;
    } attacks[] = {
        {"her profile's name alone", LogInWith({"ann", ""}), EBackendError::ProfileUnproven},
        {"her name with a proof of another kind",
         Outcome(Call<contract::Login>(
             {.identity = {EIdentityKind::AndroidGameService, "ann", {"https://keys", "c2FsdA==", "c2ln", 1}},
              .launch = "attack"},
             "")),
         EBackendError::ProfileUnproven},
        {"her name on the other platform's kind, without a password",
         Outcome(Call<contract::Login>({.identity = {EIdentityKind::IosGameService, "ann"}, .launch = "attack"}, "")),
         EBackendError::ProfileUnproven},
        {"a guess", LogInWith({"ann", "password"}), EBackendError::WrongPassword},
        {"a guess as a new account", LogInWith({"ann", "password", true}), EBackendError::ProfileNameTaken},
        {"a link to his own account", Link(m_Bob, {"ann", "password"}), EBackendError::WrongPassword},
        {"a link without a password", Link(m_Bob, {"ann", ""}), EBackendError::ProfileUnproven},
        {"a password of a megabyte", LogInWith({"ann", std::string(1000 * 1000, 'x')}), EBackendError::InvalidRequest},
        {"a name of a megabyte", LogInWith({std::string(1000 * 1000, 'x'), "some guess"}),
         EBackendError::InvalidRequest},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.attack);
        EXPECT_EQ(attack.outcome, Code(attack.refusal));
    }
    // m_Before isn't taken again after Ann's link, so this also expects linking to leave her state
    // as it was. It is compared before she signs in below; the tests in which she signs in earlier
    // take m_Before anew.
    EXPECT_EQ(State(m_Ann), m_Before);
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id);
}

// The taker chooses a password of his own: the name is his, but its owner's sign-in is refused, never led into his
// account, and a link without a password claims nothing.
TEST_P(ServerProfilesTest, AProfileThatNobodyHoldsIsClaimedOnlyByAProvenSignIn) {
    EXPECT_EQ(Link(m_Bob, {"carol", ""}), Code(EBackendError::ProfileUnproven));
    EXPECT_EQ(Link(m_Bob, {"carol", "bobs own"}), "done");
    const Player carol = LogIn("carols phone");
    EXPECT_EQ(LogInWith({"carol", "carols own"}), Code(EBackendError::WrongPassword));
    EXPECT_EQ(Link(carol, {"carol", "carols own", true}), Code(EBackendError::ProfileNameTaken));
    EXPECT_EQ(Link(carol, {"carol", "carols own"}), Code(EBackendError::WrongPassword));

    const Player dave = LogIn("daves phone");
    // Bob's link without a password must leave no trace on the name, which Dave's link on the next
    // line shows by succeeding.
    ASSERT_EQ(Link(m_Bob, {"dave", ""}), Code(EBackendError::ProfileUnproven));
    EXPECT_EQ(Link(dave, {"dave", "daves own", true}), "done") << "the name was still free";
    EXPECT_EQ(LogInWith({"dave", "daves own"}), dave.id);
    EXPECT_EQ(State(m_Ann), m_Before);
}

TEST_P(ServerProfilesTest, TriesAreBoundedPerProfileUntilTheWindowHasPassed) {
    ASSERT_EQ(Link(m_Ann, {"ann", "anns secret", true}), "done");
    // The link was the first try.
    for (std::int64_t tried = 2; tried < kTriesPerProfile; ++tried)
        ASSERT_EQ(LogInWith({"ann", fmt::format("guess {}", tried)}), Code(EBackendError::WrongPassword)) << tried;
    // With a bound of 10, say, the link is try 1, the guesses are tries 2 to 9, and this is try
    // 10, the last that is still answered.
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id) << "the bound's last try";
    // Would be TooManyTries if the sign-in before it hadn't cleared the profile's count. It clears
    // the count again, so the loop below has the full bound to spend and starts at 1.
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id) << "a proven sign-in counts afresh";
    m_Before = State(m_Ann);

    for (std::int64_t tried = 1; tried <= kTriesPerProfile; ++tried)
        ASSERT_EQ(LogInWith({"ann", fmt::format("guess {}", tried)}), Code(EBackendError::WrongPassword)) << tried;
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), Code(EBackendError::TooManyTries));
    // NotFound rather than TooManyTries shows that the count belongs to the profile. It also needs
    // room in the address's bound: with 10 tries per profile, this is at least the 22nd try from
    // here, after 1 link, 8 guesses, 2 sign-ins and 10 guesses.
    EXPECT_EQ(LogInWith({"bob", "bobs secret", true}), Code(EBackendError::NotFound)) << "another profile is tried";
    EXPECT_EQ(State(m_Ann), m_Before);

    // Restarting with a later clock lets the window pass without waiting for it.
    m_Server.Restart(m_Server.Now() + std::chrono::seconds(kTryWindowSeconds));
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id);
}

TEST_P(ServerProfilesTest, TriesAreBoundedPerAddressOverAllProfiles) {
    ASSERT_EQ(Link(m_Ann, {"ann", "anns secret", true}), "done");
    // A new name for every try keeps each profile far from its own bound, so that the address's
    // count alone can refuse. The link above was its first try.
    for (std::int64_t tried = 2; tried < kTriesPerAddress; ++tried)
        ASSERT_EQ(LogInWith({fmt::format("name {}", tried), "some guess"}), Code(EBackendError::NotFound)) << tried;
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), m_Ann.id) << "the bound's last try";
    m_Before = State(m_Ann);
    // Unlike the profile's count, the address's isn't cleared by the proven sign-in just before.
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), Code(EBackendError::TooManyTries));
    EXPECT_EQ(Link(m_Bob, {"bob", "bobs secret", true}), Code(EBackendError::TooManyTries));
    EXPECT_EQ(State(m_Ann), m_Before);
}

// A device that proved the profile once signs in with its token at every later launch, so its player types the
// password on a new device only. The token proves that one profile, and neither counts as a try nor clears them.
TEST_P(ServerProfilesTest, AProvenSignInsTokenProvesItsProfileAtTheNextOne) {
    ASSERT_EQ(Link(m_Ann, {"ann", "anns secret", true}), "done");
    ASSERT_EQ(Link(m_Bob, {"bob", "bobs secret", true}), "done");
    const std::string token = TokenOf({"ann", "anns secret"});
    const std::string bobs = TokenOf({"bob", "bobs secret"});
    ASSERT_GE(token.size(), 32U) << "of 128 bits at least";
    // Were the two tokens equal, the row below that tries Bob's token on Ann's profile would prove
    // nothing.
    ASSERT_NE(token, bobs);
    EXPECT_EQ(TokenOf({"ann", "anns secret"}), token) << "the same until the password changes";
    EXPECT_EQ(TokenOf({.profile = "ann", .token = token}), token) << "a sign-in by token gives it again";

    std::string forged = token;
    // Changes just the last character, whatever it is: a '0' becomes '1' and anything else becomes
    // '0'. The length stays right, so the token is wrong by its content alone.
    forged.back() = forged.back() == '0' ? '1' : '0';
    m_Before = State(m_Ann);
    const struct {
        const char* attack;
        SignIn signIn;
    } attacks[] = {
        {"a forged token", {.profile = "ann", .token = forged}},
        {"a token cut short", {.profile = "ann", .token = token.substr(0, 16)}},
        {"another profile's token", {.profile = "ann", .token = bobs}},
        {"her token on a name nobody holds", {.profile = "carol", .token = token}},
        {"her token on the other platform's kind",
         {.profile = "ann", .token = token, .kind = EIdentityKind::IosGameService}},
        {"a token of a megabyte", {.profile = "ann", .token = std::string(1000 * 1000, 'a')}},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.attack);
        // The name that nobody holds gets the same answer as Ann's, where a password would get
        // NotFound, and the oversized token gets it too, where an oversized password gets
        // InvalidRequest.
        EXPECT_EQ(LogInWith(attack.signIn), Code(EBackendError::WrongPassword));
    }
    EXPECT_EQ(Link(m_Bob, {.profile = "ann", .token = forged}), Code(EBackendError::WrongPassword));
    // The token is right, so the proof passes, and the refusal comes from the profile being linked
    // to Ann already.
    EXPECT_EQ(Link(m_Bob, {.profile = "ann", .token = token}), Code(EBackendError::GameServiceLinkedElsewhere))
        << "as with her password: the profile stays hers";
    EXPECT_EQ(State(m_Ann), m_Before);

    // Guesses at her password lock out new devices for the window, never the devices that proved it already.
    for (std::int64_t tried = 1; tried <= kTriesPerProfile; ++tried)
        ASSERT_EQ(LogInWith({"ann", fmt::format("guess {}", tried)}), Code(EBackendError::WrongPassword)) << tried;
    // The loop had its full kTriesPerProfile guesses answered as wrong, so the tokens refused
    // earlier used up none of them.
    ASSERT_EQ(LogInWith({"ann", "anns secret"}), Code(EBackendError::TooManyTries));
    EXPECT_EQ(LogInWith({.profile = "ann", .token = token}), m_Ann.id);
    EXPECT_EQ(Link(m_Ann, {.profile = "ann", .token = token}), "done") << "a link is proven by it too";
    EXPECT_EQ(LogInWith({"ann", "anns secret"}), Code(EBackendError::TooManyTries)) << "nor do they count afresh";
}

// Hash takes the salt as hex, so "73616c74" stands for the four bytes of "salt", and gives its
// result as hex too: 64 digits for the 32 bytes of one SHA-256 block.
TEST(Pbkdf2HasherTest, GivesTheFirstBlockOfTheStandardsVector) {
    // PBKDF2-HMAC-SHA256 of "passwd" under "salt", one iteration, as the standard's test vectors give it.
    EXPECT_EQ(Pbkdf2Hasher().Hash("passwd", "73616c74", 1),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    const Pbkdf2Hasher hasher(2);
    // Password and salt are the same on both sides, so the results can differ only by the
    // iterations: this fails if Cost() gives 1.
    EXPECT_NE(hasher.Hash("passwd", "73616c74", hasher.Cost()), Pbkdf2Hasher().Hash("passwd", "73616c74", 1));
    // A salt that isn't hex must throw, not be hashed as some other salt.
    EXPECT_THROW(hasher.Hash("passwd", "not hex", 1), std::runtime_error);
}

} // namespace
} // namespace ff::server
