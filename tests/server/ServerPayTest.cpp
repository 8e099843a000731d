// What a client that isn't the game may try, against a running foil-server, to be paid more than is due: claims under
// keys of its own, destiny levels of its own, and boosts faster than the boost panel offers them. What is due is paid
// from the server's own records, and nothing else changes what a player reads.
#include "server/ServerAttackKit.h"

#include "platform/backend/Prices.h"

namespace ff::server {
namespace {

using namespace attack;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The first quest of the game's table, which has more levels than these tests claim.
constexpr int kQuest = 0;

class ServerPayTest : public testing::TestWithParam<EStore>, public ServerWithPlayers {
protected:
    ServerPayTest() : ServerWithPlayers(GetParam(), false) {}
    void SetUp() override { Prepare(); }

    std::string Refused(EBackendError code) { return fmt::format("status 400 code {}", static_cast<int>(code)); }

    /// Writes keys of Ann's save, as her game does.
    void Save(const KeyValues& values) {
        ASSERT_EQ(Call<contract::UpdateUserData>({values}, m_Ann.ticket).Status(), 200);
    }

    /// The saved upgrade levels with the gem power at `level`, the others at 1.
    static std::string UpgradeLevels(const std::string& level) {
        std::string text;
        for (int upgrade = 0; upgrade < kGemPowerUpgrade + 3; ++upgrade)
            text += (upgrade == kGemPowerUpgrade ? level : "1") + "_";
        return text;
    }

    std::string Claim(int level, const std::string& key, Parameters more = {}) {
        more.emplace("quest", kQuest);
        more.emplace("questLevel", level);
        more.emplace("DestinyLevel", 0);
        more.emplace(std::string(kGrantKeyParameter), key);
        return Function(m_Ann, "ValidateQuestCompleted2", more);
    }

    std::string Boost(const std::string& key) {
        return Function(m_Ann, "FinishWatchGemAd", {{"DestinyLevel", 0}, {std::string(kGrantKeyParameter), key}});
    }

    int Gems() { return std::stoi(Read(m_Ann, EUserData::ReadOnly, {"GemAmount"}).at("GemAmount")); }

    const Prices& m_Prices = Prices::Get();
};

INSTANTIATE_TEST_SUITE_P(, ServerPayTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerPayTest, AQuestLevelPaysOnceInEachRunWhateverKeyItComesUnder) {
    constexpr int kLevel = 8;
    const std::string due = std::to_string(m_Prices.QuestGems(kLevel));
    ASSERT_EQ(Claim(kLevel, "quest-0-8-0"), due);
    EXPECT_EQ(Claim(kLevel, "quest-0-8-0"), due) << "the same call again is answered as at first";
    const std::string paid = State(m_Ann);
    ASSERT_THAT(paid, HasSubstr("GemAmount=" + std::to_string(100 + m_Prices.QuestGems(kLevel))));

    const struct {
        const char* attack;
        std::string key;
        Parameters more;
        std::string answer;
    } attacks[] = {
        {"a key of its own", "mine-1", {}, "0"},
        {"a key of the next run", "quest-0-8-1", {}, "0"},
        {"a key of the run that it names", "quest-0-8-0-again", {{"run", 0}}, "0"},
        {"a run that the save hasn't reached", "quest-0-8-5", {{"run", 5}}, Refused(EBackendError::RunNotSaved)},
        {"a destiny level of its own", "mine-2", {{"DestinyLevel", 1000}}, "0"},
        {"a level past the quest's last", "mine-3", {{"questLevel", 1000}}, Refused(EBackendError::InvalidRequest)},
        {"a level below the first", "mine-4", {{"questLevel", -1}}, Refused(EBackendError::InvalidRequest)},
        {"a quest that isn't there", "mine-5", {{"quest", 999}}, Refused(EBackendError::InvalidRequest)},
        {"a quest named as text", "mine-6", {{"quest", std::string("0")}}, Refused(EBackendError::InvalidRequest)},
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto& attack : attacks) {
            SCOPED_TRACE(attack.attack);
            Parameters more = attack.more;
            EXPECT_EQ(Claim(kLevel, attack.key + "-" + std::to_string(round), more), attack.answer);
        }
    }
    EXPECT_EQ(State(m_Ann), paid);
}

TEST_P(ServerPayTest, AQuestLevelClaimedAgainAfterARebornPaysForTheNewRun) {
    constexpr int kLevel = 2;
    const int due = m_Prices.QuestGems(kLevel);
    ASSERT_EQ(Claim(kLevel, "quest-0-2-0", {{"run", 0}}), std::to_string(due));

    // The reborn's save comes in after the claim that follows it: the claim waits for it, and pays nothing meanwhile.
    EXPECT_EQ(Claim(kLevel, "quest-0-2-1", {{"run", 1}}), Refused(EBackendError::RunNotSaved));
    EXPECT_EQ(Gems(), 100 + due);
    Save({{"m_RebornCount", "1"}});
    EXPECT_EQ(Claim(kLevel, "quest-0-2-1", {{"run", 1}}), std::to_string(due));
    EXPECT_EQ(Gems(), 100 + 2 * due);

    // A save that counts fewer reborns takes no run back: its levels were paid.
    Save({{"m_RebornCount", "0"}});
    EXPECT_EQ(Claim(kLevel, "quest-0-2-0-later", {{"run", 0}}), "0");
    EXPECT_EQ(Claim(kLevel, "quest-0-2-1-later", {{"run", 1}}), "0");
    Save({{"m_RebornCount", "2"}});
    EXPECT_EQ(Claim(kLevel, "quest-0-2-2"), std::to_string(due)) << "a game that names no run is paid by the save's";
    EXPECT_EQ(Gems(), 100 + 3 * due);
}

TEST_P(ServerPayTest, TheDestinyLevelThatScalesARewardIsTheSavesAndBounded) {
    const struct {
        const char* saved; ///< Nothing where the save holds no upgrade levels.
        int named;
        int scaledBy;
    } cases[] = {
        {nullptr, 1000, 0}, {"20", 0, 20},     {"20", 1000, 20}, {"100000", 1000, m_Rules.maxDestinyLevel},
        {"-5", 1000, 0},    {"lots", 1000, 0},
    };
    // Levels that pay the most, so that the bonus shows.
    int level = 8;
    int gems = Gems();
    for (const auto& scaled : cases) {
        SCOPED_TRACE(scaled.saved ? scaled.saved : "no upgrade levels");
        if (scaled.saved)
            Save({{"m_UpgradeList", UpgradeLevels(scaled.saved)}});
        const int due = m_Prices.WithDestinyBonus(m_Prices.QuestGems(level), scaled.scaledBy);
        EXPECT_EQ(Claim(level, fmt::format("quest-0-{}-0", level), {{"DestinyLevel", scaled.named}}),
                  std::to_string(due));
        gems += due;
        EXPECT_EQ(Gems(), gems);
        ++level;
    }
    EXPECT_LE(m_Rules.maxDestinyLevel, 50) << "no more than the gem power's last level in the game's table";
}

TEST_P(ServerPayTest, AGemBoostPaysNoMoreOftenThanTheBoostPanelShowsIt) {
    const std::string gems = std::to_string(m_Prices.boostGems);
    const UtcTime before = m_Server.Now();
    ASSERT_EQ(Boost("boost-first"), gems);
    const std::string paid = State(m_Ann);
    for (int call = 0; call < 30; ++call)
        EXPECT_EQ(Boost("boost-again-" + std::to_string(call)), "0") << call;
    EXPECT_EQ(State(m_Ann), paid);

    m_Server.Restart(before + 60s);
    EXPECT_EQ(Boost("boost-a-minute-later"), "0") << "the button is still hidden";
    EXPECT_EQ(State(m_Ann), paid);
    m_Server.Restart(m_Server.Now() - 1h);
    EXPECT_EQ(Boost("boost-with-the-clock-back"), "0");
    EXPECT_EQ(State(m_Ann), paid);
}

// The game's own pace: each boost as soon as its button shows again, the day's count faded by each whole minute.
TEST_P(ServerPayTest, AGemBoostPaysEachTimeTheBoostPanelShowsIt) {
    const BoostTimes& times = m_Prices.boosts;
    float count = 0;
    int gems = Gems();
    for (int boost = 0; boost < 6; ++boost) {
        SCOPED_TRACE(boost);
        ASSERT_EQ(Boost("boost-" + std::to_string(boost)), std::to_string(m_Prices.boostGems));
        gems += m_Prices.boostGems;
        count += 1;
        const float hidden = times.currencySeconds + times.secondsPerBoostToday * count;
        for (int minute = 0; minute < static_cast<int>(hidden / 60); ++minute)
            for (const float fade : times.fadePerMinute)
                count = std::max(count - fade, 0.0f);
        m_Server.Restart(m_Server.Now() + std::chrono::milliseconds(static_cast<int>(hidden * 1000)));
    }
    EXPECT_EQ(Gems(), gems);
}

} // namespace
} // namespace ff::server
