// One player's devices on a server of the test's own. Each device is a launch with a device id and a data folder of
// its own, in this process or in a child of its own when two must run at once.
#pragma once

#include "platform/backend/BackendClient.h"
#include "support/PlayTest.h"
#include "support/PostgresSchema.h"
#include "support/ServerProcess.h"

#include <memory>
#include <string>

namespace ff {

class TwoDevicesTest : public PlayTest {
protected:
    /// On a SQLite file, or on a schema of the PostgreSQL that the test script started.
    explicit TwoDevicesTest(bool onPostgres = false);

    void UseDevice(const std::string& name);

    /// Through the settings to the profile's dialog: "NewProfile" on the first device, "SignIn" on the next.
    static void SignIn(Playtest& game, const char* answer);
    /// Types the player's password in the profile's dialog, and answers it.
    static void TypePassword(Playtest& game, const char* answer);
    /// Closes the report of the time away, if the shop opens on one.
    static void CloseAwayReport(Playtest& game);
    /// What the screen shows, for a failure's message.
    static std::string VisibleTexts();
    /// The account's cloud copy as the backend has it.
    static KeyValues CloudCopy(Playtest& game, const Strings& keys);

    std::unique_ptr<PostgresSchema> m_Schema;
    ServerProcess m_Server;
};

/// The same on each store that this run has: SQLite, and PostgreSQL where the test script started one.
class TwoDevicesOnEachStoreTest : public testing::WithParamInterface<bool>, public TwoDevicesTest {
public:
    static std::vector<bool> Stores();
    static std::string NameOf(const testing::TestParamInfo<bool>& store);

protected:
    TwoDevicesOnEachStoreTest() : TwoDevicesTest(GetParam()) {}
};

} // namespace ff
