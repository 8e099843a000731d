/*
 * Puts one player's devices on a server of the test's own and signs them in by taps on the game's
 * screens. The constructor writes the server's address and the profile into the launch options,
 * and UseDevice adds the device's id and data folder, so it has to come before that device's
 * launch. SignIn walks from the shop to the profile's dialog, where TypePassword fills in the
 * password and gives the answer. Steps that depend on the server wait with PlayUntil, since it
 * answers in real time.
 */
#include "support/TwoDevicesTest.h"

#include "backend/calls/Requests.h"
#include "backend/login/PlayFabLogin.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"
#include "playtest/ScreenReader.h"

#include <optional>

namespace ff {
namespace {

constexpr const char* kDialog = "ProfileSignIn/Prompt/Frame/Body/";
constexpr const char* kPassword = "anns secret";

} // namespace

// m_Schema is declared before m_Server, so the schema exists when the server opens it and is
// dropped only after the server has stopped.
TwoDevicesTest::TwoDevicesTest(bool onPostgres)
    : m_Schema(onPostgres ? std::make_unique<PostgresSchema>() : nullptr),
      m_Server({.store = m_Schema ? m_Schema->Location() : "sqlite:" + (m_Folder.Path() / "server.sqlite").string(),
                .folder = m_Folder.Path()},
               *m_Options.clock) {
    m_Options.backendAddress = m_Server.Address();
    m_Options.profile = "ann";
}

void TwoDevicesTest::UseDevice(const std::string& name) {
    m_Options.deviceId = name;
    m_Options.dataFolder = m_Folder.Path() / name;
}

void TwoDevicesTest::CloseAwayReport(Playtest& game) {
    constexpr const char* kAwayReport = "AwayReport/Prompt";
    // Waits for whichever comes first, as a launch without a report would never show one.
    ASSERT_TRUE(PlayUntil(game, [&] { return game.CanTap("Bar/Settings") || game.IsVisible(kAwayReport); }));
    if (game.IsVisible(kAwayReport))
        game.TapWhenReady(std::string(kAwayReport) + "/Frame/Close");
}

void TwoDevicesTest::TypePassword(Playtest& game, const char* answer) {
    game.TapWhenReady(std::string(kDialog) + "Password");
    ASSERT_TRUE(game.WaitUntil([] { return Keyboard::IsVisible(); }, 5));
    game.Type(kPassword);
    // Compares lengths, not texts, so it also works for a field that shows masking characters. The
    // answer is tapped only once all 11 units of the password are in.
    ASSERT_TRUE(game.WaitUntil(
        [&] { return Utf16Length(game.TextOf(std::string(kDialog) + "Password")) == Utf16Length(kPassword); }, 5));
    game.TapWhenReady(std::string(kDialog) + answer);
}

void TwoDevicesTest::SignIn(Playtest& game, const char* answer) {
    game.WaitForShop();
    CloseAwayReport(game);
    for (const char* path : {"Bar/Settings", "Buttons/GameServices", "Link/Frame/Body/Confirm"})
        game.TapWhenReady(path);
    TypePassword(game, answer);
}

std::string TwoDevicesTest::VisibleTexts() {
    std::string texts;
    for (const Label* label : ScreenReader::VisibleLabels())
        texts += label->GetText().Str() + " | ";
    return texts;
}

KeyValues TwoDevicesTest::CloudCopy(Playtest& game, const Strings& keys) {
    // Empty until the answer comes. A failed call stores an empty set, which ends the wait too, so
    // the caller sees a failure and an account without these keys alike.
    std::optional<KeyValues> copy;
    Backend().Call<contract::GetUserData>(
        {EUserData::Writable, PlayFabLogin::m_PlayerPlayFabID, keys},
        MakeReply<UserDataResult>([&](const auto& answer) { copy = answer ? answer->data : KeyValues(); }));
    EXPECT_TRUE(PlayUntil(game, [&] { return copy.has_value(); }));
    return copy.value_or(KeyValues());
}

std::vector<bool> TwoDevicesOnEachStoreTest::Stores() {
    if (PostgresSchema::Server())
        return {false, true};
    return {false};
}

std::string TwoDevicesOnEachStoreTest::NameOf(const testing::TestParamInfo<bool>& store) {
    // GoogleTest takes only letters, digits and underscores in a parameter's name, and each name
    // must be unique.
    return store.param ? "Server_Postgres" : "Server_SQLite";
}

} // namespace ff
