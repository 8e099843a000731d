/*
 * Checks the server's SHA-256 against known digests, and its random secrets for length and for
 * repeats. Both functions return hex text, two digits for each byte, and the tests share no state.
 */
#include "server/rules/Sha256.h"
#include "server/rules/SecureRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace ff::server {
namespace {

// The published test vectors, and the lengths around the end of a block, where the padding takes one block or two.
TEST(Sha256Test, MatchesTheKnownDigests) {
    // A block has 64 bytes, and the padding needs at least 9 of them: 55 + 1 + 8 = 64 is the
    // longest message that still fits one block. The 56 letters of the third case and the 64 x's
    // each need a second one.
    const std::pair<std::string, const char*> cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopq"
         "rstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(Sha256Hex(message), digest) << message.size() << " bytes";
}

TEST(Sha256Test, SecretsAreDrawnAfreshEachTime) {
    std::set<std::string> secrets;
    for (int draw = 0; draw < 100; ++draw)
        secrets.insert(SecureRandomHex(32));
    // A set keeps equal strings once, so a single repeated secret would leave fewer than 100.
    EXPECT_EQ(secrets.size(), 100U);
    EXPECT_EQ(secrets.begin()->size(), 64U);
    EXPECT_EQ(SecureRandomHex(300).size(), 600U) << "more than the system gives in one call";
}

} // namespace
} // namespace ff::server
