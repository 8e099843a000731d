// What two players' calls on a shared PostgreSQL may not both do, tried side by side: the first is held open, half
// done, while the second runs on a connection of its own until the store makes it wait for the first.
#include "server/rules/Accounts.h"
#include "server/rules/Guilds.h"
#include "server/rules/Leaderboard.h"
#include "server/rules/PlayerData.h"
#include "server/rules/ProfilePasswords.h"
#include "server/rules/Sessions.h"
#include "server/rules/Upkeep.h"
#include "server/rules/Vouchers.h"
#include "server/store/OpenStore.h"

#include "support/PostgresSchema.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <thread>

namespace ff::server {
namespace {

using namespace std::chrono;

const ServerTime kMarch = sys_days{2027y / March / 2} + 9h;
const ServerTime kApril = sys_days{2027y / April / 1} + 9h;

/// One player's side of the rules, on a connection of its own.
struct Caller {
    Request operator()() { return {db, rules, session, now}; }

    Store& db;
    const BackendRules& rules;
    Session session;
    ServerTime now = kMarch;
};

/// On PostgreSQL only: SQLite makes one change at a time.
class SideBySideTest : public testing::TestWithParam<EDialect> {
protected:
    void SetUp() override {
        if (!PostgresSchema::Server())
            GTEST_SKIP() << "Needs PostgreSQL: run the tests with tools/dev/with-postgres.sh";
        m_Schema.emplace();
        m_First = OpenStore(m_Schema->Location());
        m_Second = OpenStore(m_Schema->Location());
        m_Watcher = OpenStore(m_Schema->Location());
        m_Rules.voucherSecret = "a secret of the tests";
        for (const char* device : {"ann", "bob", "cat"}) {
            Session session;
            RunTransaction(*m_First, [&] {
                session.playerId =
                    LogIn({*m_First, m_Rules, session, kMarch}, {EIdentityKind::AndroidDevice, device}, true, {})
                        .playerId;
            });
            m_Ids.push_back(session.playerId);
        }
    }

    /// A caller on the first or the second connection.
    Caller On(Store& store, std::size_t player) { return {store, m_Rules, {.playerId = m_Ids.at(player)}}; }

    /// Runs `first` in a transaction that stays open while `second` runs in another thread, and commits it once the
    /// second waits for it, or has ended without. Returns the second's refusal, if it was refused.
    std::optional<EBackendError> SideBySide(const std::function<void()>& first, const std::function<void()>& second) {
        const std::string pid = m_Second->First("SELECT pg_backend_pid()")->Text(0);
        Transaction held(*m_First);
        first();
        std::atomic<bool> isDone = false;
        std::optional<EBackendError> refusal;
        std::thread other([&] {
            try {
                RunTransaction(*m_Second, second);
            } catch (const Refusal& refused) {
                refusal = refused.code;
            }
            isDone = true;
        });
        while (!isDone && m_Watcher->First("SELECT 1 FROM pg_stat_activity WHERE pid = CAST(? AS INTEGER) AND "
                                           "wait_event_type = 'Lock'",
                                           {pid}) == std::nullopt)
            std::this_thread::yield();
        held.Commit();
        other.join();
        return refusal;
    }

    int Gems(std::size_t player) { return PlayerData(*m_Watcher, m_Ids.at(player), ESection::Record).Int("GemAmount"); }

    std::optional<PostgresSchema> m_Schema;
    std::unique_ptr<Store> m_First, m_Second, m_Watcher;
    BackendRules m_Rules = BackendRules::Load();
    std::vector<std::string> m_Ids;
};

TEST_P(SideBySideTest, TwoNewAccountsTakeUpOneVoucherOnce) {
    RunTransaction(*m_First, [&] {
        Caller ann = On(*m_First, 0);
        const Request request = ann();
        PlayerRecord record(request);
        record.Credit(30 - record.Gems());
    });
    const std::string voucher = PlayerData(*m_Watcher, m_Ids[0], ESection::Record).Find(kGemVoucherKey).value();

    int bobs = 0, cats = 0;
    const auto refused = SideBySide([&] { bobs = TakeUpVoucher(On(*m_First, 1)(), voucher); },
                                    [&] { cats = TakeUpVoucher(On(*m_Second, 2)(), voucher); });
    EXPECT_EQ(refused, EBackendError::VoucherSpent);
    EXPECT_EQ(bobs, 30);
    EXPECT_EQ(cats, 0);
    EXPECT_EQ(Gems(0), 0) << "no gem is in two accounts";
}

TEST_P(SideBySideTest, TwoPlayersNeverTakeOneName) {
    const struct {
        const char* what;
        std::function<void(const Request&, const std::string&)> take;
    } names[] = {
        {"a player's name", [](const Request& request, const std::string& name) { RenameAccount(request, name); }},
        {"a guild's name", [](const Request& request, const std::string& name) { FoundGuild(request, name); }},
    };
    for (const auto& [what, take] : names) {
        SCOPED_TRACE(what);
        const std::string name = fmt::format("Zed {}", what);
        const auto refused = SideBySide([&] { take(On(*m_First, 0)(), name); },
                                        [&] { take(On(*m_Second, 1)(), fmt::format("zed {}", what)); });
        EXPECT_EQ(refused, EBackendError::AlreadyExists);
    }
    EXPECT_THAT(m_Watcher->Column("SELECT id FROM accounts WHERE display_name IS NOT NULL"),
                testing::ElementsAre(m_Ids[0]));
    EXPECT_THAT(m_Watcher->Column("SELECT name FROM guilds"), testing::ElementsAre("Zed a guild's name"));
}

TEST_P(SideBySideTest, PointsAddedWhileTheirSeasonClosesGoToTheNext) {
    RunTransaction(*m_First, [&] { AddPoints(On(*m_First, 0)(), 5); });
    const int march = m_Rules.SeasonAt(kMarch);

    // Bob's server's clock is still in March when the upkeep closes it.
    const auto refused = SideBySide([&] { EXPECT_EQ(RunUpkeep(*m_First, m_Rules, kApril).closedSeasons, 1); },
                                    [&] { AddPoints(On(*m_Second, 1)(), 3); });
    EXPECT_EQ(refused, std::nullopt);
    EXPECT_THAT(m_Watcher->Column("SELECT player FROM season_results WHERE version = ?", {march}),
                testing::ElementsAre(m_Ids[0]));
    EXPECT_THAT(m_Watcher->Column("SELECT version FROM scores WHERE player = ?", {m_Ids[1]}),
                testing::ElementsAre(std::to_string(march + 1)))
        << "not in the month whose places are fixed";
}

TEST_P(SideBySideTest, TwoCallsOfOneTicketWaitForEachOtherAndLoseNoGem) {
    Caller ann = On(*m_First, 0);
    ann.session.launch = "ann's launch";
    std::string ticket;
    RunTransaction(*m_First, [&] { ticket = OpenSession(ann()).ticket; });
    // As a call is served: the ticket finds the player, whose record is read and changed.
    const auto credit = [&](Store& db) {
        const std::optional<Session> session = FindSession(db, ticket, kMarch);
        ASSERT_TRUE(session.has_value());
        Caller caller{db, m_Rules, *session};
        const Request request = caller();
        PlayerRecord(request).Credit(5);
    };
    const int before = Gems(0);
    EXPECT_EQ(SideBySide([&] { credit(*m_First); }, [&] { credit(*m_Second); }), std::nullopt);
    EXPECT_EQ(Gems(0), before + 10) << "the second read the gems after the first had added to them";
}

INSTANTIATE_TEST_SUITE_P(Each, SideBySideTest, testing::Values(EDialect::Postgres),
                         [](const testing::TestParamInfo<EDialect>&) { return "Postgres"; });

} // namespace
} // namespace ff::server
