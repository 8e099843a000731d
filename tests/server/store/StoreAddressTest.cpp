// How an operator names the server's store, and what of it a log may show.
#include "server/store/StoreAddress.h"

#include <gmock/gmock.h>

namespace ff::server {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(StoreAddressTest, AStoreNamesItsKind) {
    struct Case {
        std::string text;
        StoreAddress address;
    };
    const Case cases[] = {
        {"sqlite:/srv/foil/backend.sqlite", {EStoreKind::Sqlite, "/srv/foil/backend.sqlite"}},
        {"sqlite:backend.sqlite", {EStoreKind::Sqlite, "backend.sqlite"}},
        {"postgresql://foil@db.example/foil", {EStoreKind::Postgres, "postgresql://foil@db.example/foil"}},
        {"postgres://db.example:5433/foil?sslmode=require",
         {EStoreKind::Postgres, "postgres://db.example:5433/foil?sslmode=require"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStoreAddress(c.text), c.address) << c.text;
}

TEST(StoreAddressTest, AnythingElseIsRefusedSayingWhatIsTaken) {
    struct Case {
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"backend.sqlite", "'backend.sqlite' names no kind of store"},
        {"/srv/foil/backend.sqlite", "give sqlite:PATH"},
        {"host=db.example dbname=foil password=hunter2", "key=value pairs are not taken"},
        {"foil:hunter2@db.example/foil", "names no kind of store"},
        {"mysql://foil:hunter2@db.example/foil", "names no kind of store"},
        {"sqlite:", "names no file"},
        {"sqlite::memory:", "in memory"},
        {"sqlite:file:backend?mode=memory", "not a file: URI"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        try {
            ParseStoreAddress(c.text);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.says)) << c.text;
            EXPECT_THAT(error.what(), Not(HasSubstr("hunter2")));
        }
    }
}

TEST(StoreAddressTest, APasswordIsHiddenInEveryForm) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"postgresql://foil:hunter2@db.example:5432/foil", "postgresql://foil:***@db.example:5432/foil"},
        {"postgresql://foil:hun@ter2@db.example/foil", "postgresql://foil:***@db.example/foil"},
        {"postgres://db.example/foil?password=hunter2", "postgres://db.example/foil?password=***"},
        {"postgresql://db.example/foil?sslmode=require&password=hunter2&application_name=foil",
         "postgresql://db.example/foil?sslmode=require&password=***&application_name=foil"},
        {"postgresql://db.example/foil?pass%77ord=hunter2", "postgresql://db.example/foil?pass%77ord=***"},
        {"postgresql://foil:a@db.example/foil?password=hunter2", "postgresql://foil:***@db.example/foil?password=***"},
        {"host=db.example password=hunter2 dbname=foil", "host=db.example password=*** dbname=foil"},
        {"host=db.example password = 'hunter2 \\' x' dbname=foil", "host=db.example password = *** dbname=foil"},
        {"postgresql://foil@db.example/foil?options=-csearch_path%3Dx",
         "postgresql://foil@db.example/foil?options=-csearch_path%3Dx"},
        {"/srv/foil/backend.sqlite", "/srv/foil/backend.sqlite"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithoutPassword(c.text), c.shown) << c.text;
        EXPECT_EQ(HoldsPassword(c.text), c.shown != c.text) << c.text;
    }
}

} // namespace
} // namespace ff::server
