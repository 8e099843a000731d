// `foil-server --store S status` tells an operator the version of the store's tables and the steps that a server would
// still take on it, and changes nothing: the store stays at its version, and a SQLite file that is missing stays so.
#include "server/ServerAttackKit.h"
#include "server/store/Migrations.h"
#include "server/store/OpenStore.h"

namespace ff::server {
namespace {

using namespace attack;
using testing::HasSubstr;
using testing::Not;

class ServerStatusTest : public testing::TestWithParam<EStore> {
protected:
    ServerStatusTest()
        : m_Schema(GetParam() == EStore::Postgres ? std::make_optional<PostgresSchema>() : std::nullopt),
          m_Store(m_Schema ? m_Schema->Location() : "sqlite:" + File().string()) {}

    std::filesystem::path File() const { return m_Folder.Path() / "store"; }

    ServerProcess::Ended Status() const {
        return ServerProcess::RunToEnd({"--store", m_Store, "status"}, m_Folder.Path(), m_Output.Path());
    }

    int VersionNow() const { return SchemaVersion(*OpenStoreAsItIs(ParseStoreAddress(m_Store))); }

    /// Says the version, and lists the steps after it and no other.
    void ExpectSays(const ServerProcess::Ended& status, int version) const {
        EXPECT_EQ(status.status, 0) << status.said;
        EXPECT_THAT(status.said, HasSubstr(fmt::format("version {} of {}", version, LatestSchemaVersion())));
        for (int step = 1; step <= LatestSchemaVersion(); ++step) {
            const std::string listed = fmt::format("  {}: ", step);
            if (step > version)
                EXPECT_THAT(status.said, HasSubstr(listed)) << "step " << step << " is to run";
            else
                EXPECT_THAT(status.said, Not(HasSubstr(listed))) << "step " << step << " has run";
        }
    }

    TempFolder m_Folder;
    TempFolder m_Output;
    std::optional<PostgresSchema> m_Schema;
    std::string m_Store;
};

INSTANTIATE_TEST_SUITE_P(, ServerStatusTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerStatusTest, TellsTheVersionAndTheStepsLeftAndChangesNothing) {
    ExpectSays(Status(), 0);
    if (GetParam() == EStore::Sqlite) {
        EXPECT_FALSE(std::filesystem::exists(File())) << "a missing store is not made";
    }

    // A store that an older program left part of the way.
    const int older = LatestSchemaVersion() - 3;
    Migrate(*OpenStoreAsItIs(ParseStoreAddress(m_Store)), older);
    ExpectSays(Status(), older);
    EXPECT_EQ(VersionNow(), older) << "status migrates nothing";

    // A server that starts on it takes the steps left.
    ServerProcess({.store = m_Store, .folder = m_Folder.Path()}, kStart).Stop();
    ExpectSays(Status(), LatestSchemaVersion());
    EXPECT_THAT(Status().said, HasSubstr("No step is left"));

    OpenStoreAsItIs(ParseStoreAddress(m_Store))->Execute("UPDATE schema_version SET version = version + 1");
    const ServerProcess::Ended newer = Status();
    EXPECT_EQ(newer.status, 1);
    EXPECT_THAT(newer.said, HasSubstr("newer than this program"));
    EXPECT_EQ(VersionNow(), LatestSchemaVersion() + 1);
}

} // namespace
} // namespace ff::server
