// What foil-server lets out of its operator's secrets, and what it refuses to start on. The store's password reaches
// neither its log nor its command line; when the store fails, the players read that it is unavailable and nothing of
// where it is. A store that names no kind, a secret that others may read and a folder that is missing stop it at once,
// saying why, and leave nothing behind.
#include "server/ServerAttackKit.h"
#include "server/rules/SecureRandom.h"
#include "server/store/PostgresStore.h"
#include "server/store/SqliteStore.h"

#include <fstream>

namespace ff::server {
namespace {

using namespace attack;
using testing::HasSubstr;
using testing::Not;

/// More calls than the server has connections to lose: each lost one fails one call, then the reason shows.
constexpr int kMostCalls = 20;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

/// A server that is refused runs in a folder of its own, so that any file it made there shows; what it says goes
/// beside it.
struct RefusedStart {
    TempFolder work;
    TempFolder output;

    ServerProcess::Ended Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.end(), {"--address", "127.0.0.1", "--port", "0"});
        return ServerProcess::RunToEnd(arguments, work.Path(), output.Path());
    }
};

/// A PostgreSQL user of the test's own that logs in with a password, and owns the test's schema.
class PasswordUser {
public:
    explicit PasswordUser(const PostgresSchema& schema)
        : m_Name(fmt::format("operator_{}", getpid())), m_Password("pw" + SecureRandomHex(12)) {
        PostgresStore(PostgresSchema::Server())
            .Script(fmt::format("CREATE ROLE {0} LOGIN PASSWORD '{1}'; ALTER SCHEMA {2} OWNER TO {0}", m_Name,
                                m_Password, schema.Name())
                        .c_str());
    }
    ~PasswordUser() {
        // The schema goes back to the test's own user, which drops it.
        PostgresStore(PostgresSchema::Server())
            .Script(
                fmt::format("REASSIGN OWNED BY {0} TO CURRENT_USER; DROP OWNED BY {0}; DROP ROLE {0}", m_Name).c_str());
    }
    PasswordUser(const PasswordUser&) = delete;
    PasswordUser& operator=(const PasswordUser&) = delete;

    /// The schema's location with the password in both places that a URL may hold it.
    std::string Location(const PostgresSchema& schema) const {
        constexpr std::string_view kScheme = "postgresql://";
        const std::string location = schema.Location();
        return fmt::format("{}{}:{}@{}&password={}", kScheme, m_Name, m_Password, location.substr(kScheme.size()),
                           m_Password);
    }
    /// Keeps it from logging in again, and ends the connections that it has.
    void ShutOut() const {
        PostgresStore(PostgresSchema::Server())
            .Script(fmt::format("ALTER ROLE {0} NOLOGIN; SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                "WHERE usename = '{0}'",
                                m_Name)
                        .c_str());
    }
    const std::string& Password() const { return m_Password; }

private:
    std::string m_Name;
    std::string m_Password;
};

class ServerOperatorsTest : public testing::TestWithParam<EStore> {
protected:
    ServerOperatorsTest() {
        if (GetParam() == EStore::Postgres) {
            m_Schema.emplace();
            m_User.emplace(*m_Schema);
        }
        // One thread, one connection: what it lost shows at once.
        m_Server.emplace(ServerProcess::Options{.store = m_User ? m_User->Location(*m_Schema)
                                                                : "sqlite:" + (m_Folder.Path() / "store").string(),
                                                .folder = m_Folder.Path(),
                                                .arguments = {"--threads", "1"}},
                         kStart);
    }

    RawAnswer Exchange(const Post& post) const {
        RawConnection connection(m_Server->Port());
        connection.Send(post.Text());
        return connection.Receive();
    }

    /// Makes the store fail under the running server. Returns what the store says of it, which the log must have.
    std::string Break() const {
        if (m_User) {
            m_User->ShutOut();
            return "not permitted to log in";
        }
        SqliteStore(m_Folder.Path() / "store").Script("DROP TABLE sessions");
        return "no such table: sessions";
    }

    std::string Log() const { return Contents(m_Folder.Path() / "server.log"); }

    TempFolder m_Folder;
    std::optional<PostgresSchema> m_Schema;
    std::optional<PasswordUser> m_User;
    std::optional<ServerProcess> m_Server;
};

INSTANTIATE_TEST_SUITE_P(, ServerOperatorsTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

/// The store of each kind, in `folder` for SQLite.
std::string StoreIn(EStore kind, const std::filesystem::path& folder, std::optional<PostgresSchema>& schema) {
    if (kind == EStore::Sqlite)
        return "sqlite:" + (folder / "backend.sqlite").string();
    schema.emplace();
    return schema->Location();
}

TEST(ServerOperatorsRefusalTest, AStoreThatNamesNoKindStartsNoServerAndMakesNoFile) {
    struct Case {
        std::string store;
        std::string says;
    };
    const Case cases[] = {
        {"sqlite::memory:", "A store in memory can't be shared"},
        {"sqlite:file::memory:?cache=shared", "not a file: URI"},
        {"sqlite:", "names no file"},
        {"host=127.0.0.1 dbname=foil password=hunter2", "key=value pairs are not taken"},
        {"backend.sqlite", "'backend.sqlite' names no kind of store"},
        {"foil:hunter2@127.0.0.1/foil", "names no kind of store"},
        {"mysql://foil:hunter2@127.0.0.1/foil", "give sqlite:PATH for a SQLite file, or a postgresql://"},
    };
    for (const Case& c : cases) {
        const RefusedStart start;
        const ServerProcess::Ended ended = start.Run({"--store", c.store});
        EXPECT_EQ(ended.status, 2) << c.store << ": " << ended.said;
        EXPECT_THAT(ended.said, HasSubstr(c.says)) << c.store;
        EXPECT_THAT(ended.said, Not(HasSubstr("hunter2"))) << c.store;
        EXPECT_THAT(ended.said, Not(HasSubstr("Listening"))) << c.store;
        EXPECT_THAT(FilesIn(start.work.Path()), testing::IsEmpty()) << c.store;
    }
}

TEST(ServerOperatorsRefusalTest, AStoreInAMissingFolderNamesTheFolder) {
    const RefusedStart start;
    const std::filesystem::path missing = start.work.Path() / "srv" / "foil";
    const ServerProcess::Ended ended = start.Run({"--store", "sqlite:" + (missing / "backend.sqlite").string()});
    EXPECT_EQ(ended.status, 1) << ended.said;
    EXPECT_THAT(ended.said, HasSubstr(fmt::format("The folder {} of the store", missing.string())));
    EXPECT_THAT(ended.said, HasSubstr("mkdir -p " + missing.string()));
    EXPECT_THAT(FilesIn(start.work.Path()), testing::IsEmpty());
}

class ServerOperatorsSecretTest : public testing::TestWithParam<EStore> {};

INSTANTIATE_TEST_SUITE_P(, ServerOperatorsSecretTest, testing::ValuesIn(StoresToTest()), [](const auto& param) {
    return std::string(param.param == EStore::Sqlite ? "ServerOnSqlite" : "ServerOnPostgres");
});

TEST_P(ServerOperatorsSecretTest, ASecretThatOthersMayReadIsRefusedWithItsMode) {
    using std::filesystem::perms;
    std::optional<PostgresSchema> schema;
    const RefusedStart start;
    const std::string store = StoreIn(GetParam(), start.work.Path(), schema);
    const std::filesystem::path secret = start.work.Path() / "foil-server.key";
    const std::string kept = SecureRandomHex(32);
    std::ofstream(secret) << kept;
    const std::pair<perms, std::string_view> modes[] = {
        {perms::owner_read | perms::owner_write | perms::group_read | perms::others_read, "0644"},
        {perms::owner_read | perms::group_read, "0440"},
        {perms::owner_read | perms::owner_write | perms::others_write, "0602"},
    };
    for (const auto& [mode, shown] : modes) {
        std::filesystem::permissions(secret, mode);
        const ServerProcess::Ended ended = start.Run({"--store", store, "--secret", secret.string()});
        EXPECT_EQ(ended.status, 1) << shown << ": " << ended.said;
        EXPECT_THAT(ended.said, HasSubstr(fmt::format("its mode is {}", shown)));
        EXPECT_THAT(ended.said, HasSubstr("chmod 600 " + secret.string()));
        EXPECT_THAT(ended.said, Not(HasSubstr(kept)));
        EXPECT_THAT(ended.said, Not(HasSubstr("Listening")));
    }
    std::filesystem::permissions(secret, perms::owner_read | perms::owner_write);
    EXPECT_EQ(Contents(secret), kept);
}

TEST_P(ServerOperatorsTest, AFailingStoreIsOnlyUnavailableToPlayersAndNoPasswordIsShown) {
    const RawAnswer login =
        Exchange({"Login", contract::Write(contract::Login::Params{.identity = {EIdentityKind::AndroidDevice, "phone"},
                                                                   .createAccount = true,
                                                                   .launch = "operators"})});
    ASSERT_EQ(login.Status(), 200) << login.text;
    const auto ann = contract::Read<contract::TicketedLogin>(login.Body());
    if (m_User) {
        const std::string commandLine = Contents(fmt::format("/proc/{}/cmdline", m_Server->Process()));
        EXPECT_THAT(commandLine, Not(HasSubstr(m_User->Password())));
        EXPECT_THAT(commandLine, HasSubstr(":***@"));
    }

    const std::string reason = Break();
    const std::string where = m_Schema ? fmt::format("{}", PostgresSchema::Server()) : m_Folder.Path().string();
    int calls = 0;
    for (; calls < kMostCalls && Log().find(reason) == std::string::npos; ++calls) {
        const RawAnswer answer = Exchange(
            {"GetAccountInfo", contract::Write(contract::GetAccountInfo::Params{ann.login.playerId}), ann.ticket});
        EXPECT_EQ(answer.Status(), 503) << answer.text;
        EXPECT_THAT(answer.Body(), HasSubstr("GetAccountInfo: the store is unavailable"));
        for (const std::string& secret : {std::string("localhost"), std::string("127.0.0.1"), where,
                                          std::string("sessions"), std::string("operator_")})
            EXPECT_THAT(answer.Body(), Not(HasSubstr(secret)));
    }
    EXPECT_LT(calls, kMostCalls) << "the log has no reason: " << Log();
    if (m_User) {
        EXPECT_THAT(Log(), HasSubstr("The store's URL holds a password"));
        EXPECT_THAT(Log(), Not(HasSubstr(m_User->Password())));
        EXPECT_THAT(Log(), Not(HasSubstr(std::getenv("PGPASSWORD") ? std::getenv("PGPASSWORD") : "\n\n")));
    }
}

} // namespace
} // namespace ff::server
