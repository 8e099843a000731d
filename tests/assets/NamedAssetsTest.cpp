// Pictures and clips are asked for by name, so the compiler cannot tell when one is missing. These tests can.

#include "platform/Assets.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/MonsterModel_Datatome.h"
#include "core/tables/Tables.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

/// Every quoted text in the game's code and data that could be a name, with a file that holds it.
std::map<std::string, fs::path> QuotedNames() {
    constexpr const char* kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/";
    // A build folder links to the assets in the source tree.
    const fs::path root = fs::canonical(Assets::Path("assets")).parent_path();
    std::map<std::string, fs::path> names;
    for (const char* folder : {"src", "data"}) {
        for (const fs::path& path : fs::recursive_directory_iterator(root / folder)) {
            if (!fs::is_regular_file(path))
                continue;
            std::ifstream file(path);
            for (std::string piece; std::getline(file, piece, '"');) {
                // One that ends in a separator is only the stem of a name that is put together at run time.
                if (piece.find_first_not_of(kNameLetters) == std::string::npos && !piece.ends_with('_') &&
                    !piece.ends_with('/'))
                    names.emplace(piece, path);
            }
        }
    }
    return names;
}

TEST(NamedAssets, EveryPictureAndClipThatIsNamedExists) {
    int found = 0;
    for (const auto& [name, user] : QuotedNames()) {
        const std::size_t slash = name.find('/');
        fs::path path;
        if (name.starts_with("SFX_") || name.starts_with("BGM_"))
            path = Assets::Path("generated/SFX/" + name + ".clip");
        else if (slash != std::string::npos && slash > 0 &&
                 fs::is_directory(Assets::Path("assets/art/" + name.substr(0, slash))))
            path = Assets::Path("assets/art/" + name + ".svg");
        else
            continue;
        EXPECT_TRUE(fs::exists(path)) << name << " is named in " << user;
        ++found;
    }
    EXPECT_GT(found, 0);
}

TEST(NamedAssets, EveryMonsterHasItsPictureAndEveryGhostCardItsOwn) {
    for (int number = 1; number <= kMonsterCount; ++number) {
        const auto type = static_cast<EMonsterType>(number);
        const MonsterRigModelData& model = Tables::MonsterModels().GetRigModelData(type);
        for (const Sprite& picture : {model.m_MonsterIcon, model.m_MonsterGhostIcon})
            EXPECT_TRUE(fs::exists(Assets::Path("assets/art/" + picture.Name() + ".svg"))) << picture.Name();
        if (Tables::Monsters().GetGhostCardData(type)) {
            EXPECT_NE(model.m_MonsterGhostIcon, model.m_MonsterIcon) << model.MonsterName;
        }
    }
}

TEST(NamedAssets, EveryPictureCanBeRead) {
    for (const fs::path& path : fs::recursive_directory_iterator(Assets::Path("assets/art"))) {
        if (path.extension() != ".svg")
            continue;
        RsvgHandle* picture = rsvg_handle_new_from_file(path.c_str(), nullptr);
        EXPECT_NE(picture, nullptr) << path;
        g_clear_object(&picture);
    }
}

} // namespace
} // namespace ff
