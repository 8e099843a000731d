/*
 * Keeps preferences in a temporary data folder and sets the folder's root again to stand for a new
 * launch. Values are then read back to see what reached the disk, after plain use, after a write
 * that failed and after damage to the file.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/DataFolder.h"
#include "playtest/TempFolder.h"

#include <gtest/gtest.h>

namespace ff {
namespace {

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() { Relaunch(); }
    void Relaunch() { DataFolder::SetRoot(m_Folder.Path()); }

    TempFolder m_Folder;
};

TEST_F(PreferencesTest, ValuesOutlastTheRunAndKeepTheirKind) {
    Preferences::SetInt("number", -7);
    Preferences::SetString("text", "7 \"Läden\"\n");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("number"), -7);
    EXPECT_EQ(Preferences::GetString("text"), "7 \"Läden\"\n");
    // The text begins with a 7, yet asking for it as an int gives the fallback of 3, not a parsed
    // number.
    EXPECT_EQ(Preferences::GetInt("text", 3), 3);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsMadeUpLater) {
    Preferences::SetInt("key", 1);
    const auto before = DataFolder::Read("preferences.json");
    // Only writes fail under this hook, so the read two lines on still works.
    DataFolder::SetFaultHook([](FileOperation operation) { return operation == FileOperation::Write; });
    Preferences::SetInt("key", 2);
    EXPECT_EQ(DataFolder::Read("preferences.json"), before);

    DataFolder::SetFaultHook({});
    EXPECT_TRUE(Preferences::Save());
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("key"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsMovedAside) {
    DataFolder::Write("preferences.json", "{\"key\": ");
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("key"));
    EXPECT_EQ(DataFolder::Read("preferences.json.damaged"), "{\"key\": ");
}

} // namespace
} // namespace ff
