/*
 * Tests gem vouchers, which are dotted text signed with a backend's secret, and the file that
 * holds the secret. ReadGemVoucher gives a voucher's fields back only under the secret that
 * WriteGemVoucher signed it with, and gives nothing for altered text. LoadOrMakeSecret makes the
 * secret on the first call and returns the same one later; with ESecretAccess::OwnerOnly it also
 * refuses a file whose mode lets others in.
 */
#include "server/rules/GemVoucher.h"
#include "playtest/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace ff::server {
namespace {

TEST(GemVoucherTest, HmacMatchesTheKnownDigests) {
    EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key of 131 bytes is longer than SHA-256's block of 64, so HMAC has to hash it first; the
    // short key above is padded instead.
    EXPECT_EQ(HmacSha256Hex(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(GemVoucherTest, OnlyAnUnchangedVoucherOfThisBackendReads) {
    const std::string voucher = WriteGemVoucher("secret", {"4F2A91C0", 7, 350, 1'800'000'000});
    const std::optional<GemVoucher> read = ReadGemVoucher("secret", voucher);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->player, "4F2A91C0");
    EXPECT_EQ(read->serial, 7);
    EXPECT_EQ(read->gems, 350);
    EXPECT_EQ(read->issued, 1'800'000'000);

    std::string moreGems = voucher;
    // The dots pin the match to a whole field. Should the field not be found, replace throws on
    // npos, so the test can't go on with an unchanged voucher.
    moreGems.replace(moreGems.find(".350."), 5, ".351.");
    std::string laterSerial = voucher;
    laterSerial.replace(laterSerial.find(".7."), 3, ".8.");
    for (const std::string& wrong : {moreGems, laterSerial, voucher.substr(0, voucher.size() - 1),
                                     std::string("v2.x.1.1.1"), std::string(), voucher + "0"})
        EXPECT_FALSE(ReadGemVoucher("secret", wrong)) << wrong;
    EXPECT_FALSE(ReadGemVoucher("another", voucher));
    EXPECT_FALSE(ReadGemVoucher("", voucher)) << "a backend without a secret takes none";
}

TEST(GemVoucherTest, AVoucherOfTheFirstFormatReadsWithoutASerial) {
    const std::string content = "v1.4F2A91C0.350.1800000000";
    const std::optional<GemVoucher> read = ReadGemVoucher("secret", content + "." + HmacSha256Hex("secret", content));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->player, "4F2A91C0");
    EXPECT_EQ(read->serial, std::nullopt);
    EXPECT_EQ(read->gems, 350);
    // Signed correctly but with one field too many for v1, so it is the field count that gets it
    // refused and not the signature.
    const std::string withSerial = "v1.4F2A91C0.7.350.1800000000";
    EXPECT_FALSE(ReadGemVoucher("secret", withSerial + "." + HmacSha256Hex("secret", withSerial)))
        << "each format has its own fields";
}

TEST(GemVoucherTest, TheSecretIsMadeOnceAndKeptPrivate) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "backend.sqlite.key";
    const std::string secret = LoadOrMakeSecret(file);
    EXPECT_EQ(secret.size(), 64U);
    // A new secret on each load would make every voucher signed before it unreadable.
    EXPECT_EQ(LoadOrMakeSecret(file), secret);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // What somebody may have put there in its place: the secret is the file's first word.
    const struct {
        std::string held;
        std::optional<std::string> read;
    } kHeld[] = {
        {"short", std::nullopt},
        {"", std::nullopt},
        {" \t\n" + secret + "\r\n", secret},
        {secret + " kept for the backend", secret},
        {secret.substr(1) + " " + secret, std::nullopt},
    };
    // Only the first word counts. In the last case that word is the secret less one character, 63
    // long, so the load throws although the whole secret follows it.
    for (const auto& [held, read] : kHeld) {
        // The temporary stream truncates the file and closes it at the end of this statement, so
        // the text is on file before the load below.
        std::ofstream(file) << held;
        if (read)
            EXPECT_EQ(LoadOrMakeSecret(file), *read) << held;
        else
            EXPECT_THROW(LoadOrMakeSecret(file), std::runtime_error) << held;
    }
}

TEST(GemVoucherTest, ASharedServerRefusesASecretThatOthersMayRead) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "foil-server.key";
    const std::string secret = LoadOrMakeSecret(file, ESecretAccess::OwnerOnly);
    for (const auto others : {std::filesystem::perms::group_read, std::filesystem::perms::others_read,
                              std::filesystem::perms::group_write}) {
        // Replaces the whole mode, so each round has one extra bit on top of 600: 640, then 604,
        // then 620. Write access alone is refused too.
        std::filesystem::permissions(file,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | others);
        try {
            LoadOrMakeSecret(file, ESecretAccess::OwnerOnly);
            ADD_FAILURE() << "taken with mode " << static_cast<int>(others);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("is open to others"));
            EXPECT_THAT(error.what(), testing::HasSubstr("chmod 600 " + file.string()));
        }
        // The game's own backend, alone on its device, goes on with it.
        EXPECT_EQ(LoadOrMakeSecret(file), secret);
    }
    // Back at 600 the same secret is accepted again, so the refusals neither replaced nor spoiled
    // it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(LoadOrMakeSecret(file, ESecretAccess::OwnerOnly), secret);
}

} // namespace
} // namespace ff::server
