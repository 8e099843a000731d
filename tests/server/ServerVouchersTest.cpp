// Gem vouchers that a client keeps and shows again, to a running foil-server. Only an account's newest voucher pays,
// once, within its days, and none of an erased account; every other attempt is refused with a code that says why, and
// gives its new account nothing.
#include "server/ServerAttackKit.h"

#include "server/rules/GemVoucher.h"

#include <fstream>

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;

class ServerVouchersTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerVouchersTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }

    std::string Voucher(const Player& player) {
        return Read(player, EUserData::ReadOnly, {"GemVoucher"}).at("GemVoucher");
    }
    std::string Gems(const Player& player) { return Read(player, EUserData::ReadOnly, {"GemAmount"}).at("GemAmount"); }

    /// What a new account for `device` is answered when it starts from `voucher`, and the gems it has then.
    std::string StartFromSave(const std::string& device, const std::string& voucher) {
        const Player fresh = LogIn(device);
        const std::string answer = Function(fresh, "StartFromSave", {{"voucher", voucher}});
        return answer + ", has " + Gems(fresh);
    }

    /// A voucher as this server signed them before they named a serial.
    std::string FirstFormat(const std::string& player, int gems, UtcTime issued) const {
        std::string secret;
        std::ifstream(m_Folder.Path() / "server.key") >> secret;
        const std::string content = fmt::format(
            "v1.{}.{}.{}", player, gems, std::chrono::floor<std::chrono::seconds>(issued).time_since_epoch().count());
        return content + "." + HmacSha256Hex(secret, content);
    }

    static std::string Refused(EBackendError code) {
        return fmt::format("status 400 code {}, has 0", static_cast<int>(code));
    }
};

INSTANTIATE_TEST_SUITE_P(, ServerVouchersTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerVouchersTest, OnlyTheNewestVoucherPaysOnceAndNoneOfAnErasedAccount) {
    // Ann asks for her account to be erased, plays on for some days with the same login, and stops. Her phone keeps
    // every voucher that she was given on the way.
    ASSERT_EQ(Function(m_Ann, "MarkDeletion", {{"cancelDelete", false}}), "True");
    const UtcTime played = kStart + std::chrono::days(6);
    m_Server.Restart(played);
    std::vector<std::string> kept = {Voucher(m_Ann)};
    for (const int cost : {40, 30}) {
        ASSERT_EQ(Function(m_Ann, "ValidateGemPurchase",
                           {{"cost", cost}, {"DestinyLevel", 0}, {"grantKey", fmt::format("buy-{}", cost)}}),
                  "True");
        kept.push_back(Voucher(m_Ann));
    }
    ASSERT_EQ(Gems(m_Ann), "30");
    ASSERT_EQ(m_Server.Admin({"send", m_Bob.id, "GemAmount", "20"}), 0);
    const std::string bobs = Voucher(m_Bob);

    const std::string before = State(m_Ann);
    EXPECT_EQ(StartFromSave("thief-0", kept[0]), Refused(EBackendError::VoucherReplaced));
    EXPECT_EQ(State(m_Ann), before) << "an older voucher takes nothing from an account that is still there";

    // Her newest moves her gems to a new account once: no gem is ever in two.
    EXPECT_EQ(StartFromSave("new-phone", kept[2]), "30, has 30");
    EXPECT_EQ(Gems(m_Ann), "0");
    EXPECT_EQ(StartFromSave("thief-1", kept[2]), Refused(EBackendError::VoucherSpent));

    // Past her grace the upkeep erases her account, and her phone's next login makes a new one.
    m_Server.Restart(kStart + std::chrono::days(m_Rules.deletionGraceDays) + 1h);
    Player phone = LogIn("phone");
    for (const auto deadline = std::chrono::steady_clock::now() + 20s;
         phone.id == m_Ann.id && std::chrono::steady_clock::now() < deadline;)
        phone = LogIn("phone");
    ASSERT_NE(phone.id, m_Ann.id);

    const struct {
        const char* device;
        std::string voucher;
    } attempts[] = {
        {"phone", kept[2]},
        {"thief-2", kept[0]},
        {"thief-3", kept[1]},
        {"thief-4", FirstFormat(m_Ann.id, 30, played)},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.device);
        EXPECT_EQ(StartFromSave(attempt.device, attempt.voucher), Refused(EBackendError::VoucherVoid));
    }

    // Bob's voucher, never shown, outlives its days.
    m_Server.Restart(played + kVoucherLife + std::chrono::days(1));
    EXPECT_EQ(StartFromSave("tablet-again", bobs), Refused(EBackendError::VoucherExpired));
    const Player bob = LogIn("tablet");
    EXPECT_EQ(Gems(bob), "20") << "and his account keeps its gems";
}

TEST_P(ServerVouchersTest, AVoucherOfTheFirstFormatPaysOnlyWhereNoLaterOneCanBe) {
    const UtcTime yesterday = kStart - std::chrono::days(1);
    const struct {
        const char* device;
        std::string voucher;
        std::string answer;
    } attempts[] = {
        {"lost-1", FirstFormat("0BADF00D", 70, yesterday), "70, has 70"},
        {"lost-2", FirstFormat("0BADF00D", 70, yesterday), Refused(EBackendError::VoucherSpent)},
        {"lost-3", FirstFormat("0BADF00D", 90, yesterday), Refused(EBackendError::VoucherSpent)},
        {"old", FirstFormat("0DDBA11", 50, kStart - kVoucherLife - std::chrono::days(1)),
         Refused(EBackendError::VoucherExpired)},
        {"ann's", FirstFormat(m_Ann.id, 100, yesterday), Refused(EBackendError::VoucherReplaced)},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.device);
        EXPECT_EQ(StartFromSave(attempt.device, attempt.voucher), attempt.answer);
        EXPECT_EQ(State(m_Ann), m_Before);
    }
}

} // namespace
} // namespace ff::server
