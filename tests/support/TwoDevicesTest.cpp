#include "support/TwoDevicesTest.h"

#include "backend/calls/Requests.h"
#include "backend/cloudsave/PlayFabSaveData.h"
#include "backend/login/PlayFabLogin.h"
#include "platform/input/Keyboard.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Label.h"
#include "playtest/ScreenReader.h"

#include <chrono>
#include <optional>
#include <thread>

namespace ff {
namespace {

using namespace std::chrono_literals;

constexpr const char* kDialog = "ProfileSignIn/Prompt/Frame/Body/";
constexpr const char* kPassword = "anns secret";
/// Bounds a wait for the server or another process, which is never a pause.
constexpr auto kLongestRealWait = 300s;

} // namespace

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

bool TwoDevicesTest::PlayUntil(Playtest& game, const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait;
         std::chrono::steady_clock::now() < end;) {
        if (condition())
            return true;
        const auto next = std::chrono::steady_clock::now() + 50ms;
        game.Wait(0.05);
        std::this_thread::sleep_until(next);
    }
    return false;
}

bool TwoDevicesTest::Until(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kLongestRealWait; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(20ms))
        if (condition())
            return true;
    return false;
}

void TwoDevicesTest::CloseAwayReport(Playtest& game) {
    constexpr const char* kAwayReport = "AwayReport/Prompt";
    ASSERT_TRUE(PlayUntil(game, [&] { return game.CanTap("Bar/Settings") || game.IsVisible(kAwayReport); }));
    if (game.IsVisible(kAwayReport))
        game.TapWhenReady(std::string(kAwayReport) + "/Frame/Close");
}

void TwoDevicesTest::TypePassword(Playtest& game, const char* answer) {
    game.TapWhenReady(std::string(kDialog) + "Password");
    ASSERT_TRUE(game.WaitUntil([] { return Keyboard::IsVisible(); }, 5));
    game.Type(kPassword);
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

bool TwoDevicesTest::Settles(Playtest& game) {
    return PlayUntil(game, [] {
        return PlayFabLogin::m_FinishedAllDataLoading && PlayFabSaveData::m_CloudLoadDataComplete &&
               !PlayFabSaveData::IsSendingCopy();
    });
}

std::string TwoDevicesTest::VisibleTexts() {
    std::string texts;
    for (const Label* label : ScreenReader::VisibleLabels())
        texts += label->GetText().Str() + " | ";
    return texts;
}

KeyValues TwoDevicesTest::CloudCopy(Playtest& game, const Strings& keys) {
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
    return store.param ? "Server_Postgres" : "Server_SQLite";
}

} // namespace ff
