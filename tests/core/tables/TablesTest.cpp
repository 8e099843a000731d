/*
 * Reads shipped and deliberately altered JSON tables and checks the errors, the picture pairing,
 * the game's prices and two pieces of logic kept with the tables, random names and stat growth.
 * ShippedText fetches a file as text, a regular expression changes it in memory, and ReadAny picks
 * the reader by file name. The price tests read the loaded tables through Tables, so a change of
 * data alone can fail them.
 */
#include "core/tables/Tables.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/MonsterModel_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/TableReaders.h"
#include "core/tables/Text_Datatome.h"
#include "platform/Assets.h"
#include "platform/data/JsonReader.h"

namespace ff {
namespace {

std::string ShippedText(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(Assets::Path("data/" + file)).rdbuf();
    return text.str();
}

void ReadAny(const std::string& file, const JsonReader& json) {
    StockItemData_Datatome stock;
    // ghost_cards.json is read on top of monsters that are already there, so this starts as a copy
    // of the loaded table; the copy keeps the reader from changing the shared one.
    MonsterData_Datatome monsters = Tables::Monsters();
    if (file == "items.json")
        ReadItems(json, stock);
    else if (file == "upgrades.json")
        ReadUpgrades(json, stock);
    else if (file == "quests.json")
        ReadQuests(json, stock);
    else if (file == "monsters.json")
        ReadMonsters(json, monsters);
    else
        ReadGhostCards(json, monsters);
}

TEST(Tables, AMistakeIsReportedWithItsFileAndPlace) {
    // Places count from zero. 99999 put in front of the quest goals is itself accepted, and the
    // goal after it, goals[1], is the one reported. A removed TapPowerLevel row has no position
    // left, so the message names the row.
    const struct {
        const char* file;
        const char* pattern;
        const char* mistake;
        const char* place;
    } cases[] = {
        {"items.json", R"("sellPrice": "\w+", )", "", "items[0].sellPrice"},
        {"items.json", R"("baseCost": "\w+")", R"("baseCost": "3 coins")", "items[0].baseCost"},
        {"items.json", R"("baseCost": "\w+")", R"("baseCost": "1500")", "items[0].baseCost"},
        {"items.json", R"("type": "BasicCardBox")", R"("type": "RareCardBox")", "items[1].type"},
        {"items.json", R"("item": "BasicCardPack")", R"("item": "Biscuit")", "restockOrders[0].item"},
        {"items.json", R"("artifacts/1", )", "", "artifactPictures"},
        {"upgrades.json", "iconMini", "iconmini", "supplies[0].iconmini"},
        {"upgrades.json", R"("type": "BasicCardBoxSupply")", R"("type": "BasicCardPackSupply")", "supplies[1].type"},
        {"upgrades.json", R"(\{"type": "TapPowerLevel".*)", "", "TapPowerLevel"},
        {"quests.json", R"("goals": \[)", R"("goals": [99999, )", "quests[0].goals[1]"},
        {"ghost_cards.json", R"("lastAllowed": "\w+")", R"("lastAllowed": "Prismane")", "lastAllowed"},
        {"ghost_cards.json", R"("picture": "[\w/]+", )", "", "cards[0].picture"},
        {"monsters.json", R"("picture": "[\w/]+", )", "", "monsters[0].picture"},
        {"monsters.json", R"("picture": "[\w/]+")", R"("picture": "")", "monsters[0].picture"},
    };
    for (const auto& row : cases) {
        // Only the first match is changed, so the place to expect is known. A pattern that no
        // longer matches leaves the shipped text as it is, nothing throws and the row fails.
        const std::string text = std::regex_replace(ShippedText(row.file), std::regex(row.pattern), row.mistake,
                                                    std::regex_constants::format_first_only);
        EXPECT_THAT([&] { ReadAny(row.file, JsonReader::FromText(text, row.file)); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::StartsWith(row.file), testing::HasSubstr(row.place))))
            << row.place;
    }
}

TEST(Tables, AMonstersPicturesAreTheOnesItsRowsName) {
    // Swap the pictures of the first legendary monster for another's, which its type's name wouldn't give.
    MonsterData_Datatome monsters;
    ReadMonsters(
        JsonReader::FromText(std::regex_replace(ShippedText("monsters.json"), std::regex(R"("monsters/magmatusk")"),
                                                R"("monsters/galevix")"),
                             "monsters.json"),
        monsters);
    ReadGhostCards(JsonReader::FromText(std::regex_replace(ShippedText("ghost_cards.json"),
                                                           std::regex("magmatusk_ghost"), "cyclovulp_ghost"),
                                        "ghost_cards.json"),
                   monsters);
    // Pairing goes by the picture names in the rows, so the swapped names must come out for
    // Magmatusk.
    const MonsterModel_Datatome models = PairMonsterPictures(monsters);
    const MonsterRigModelData& fire = models.GetRigModelData(EMonsterType::Magmatusk);
    EXPECT_EQ(fire.m_MonsterIcon.Name(), "monsters/galevix");
    EXPECT_EQ(fire.m_MonsterGhostIcon.Name(), "monsters/cyclovulp_ghost");
    // Without a ghost card a monster keeps its own picture.
    const MonsterRigModelData& plain = models.GetRigModelData(EMonsterType::Snortlet);
    EXPECT_EQ(plain.m_MonsterIcon.Name(), "monsters/snortlet");
    EXPECT_EQ(plain.m_MonsterGhostIcon.Name(), "monsters/snortlet");
}

TEST(Tables, EveryOrderCanBeUnlockedAndSellsAtAProfit) {
    const StockItemData_Datatome& stock = Tables::Stock();
    for (const RestockItemData& order : stock.m_RestockItemDataList) {
        const ItemData& item = stock.m_ItemDataList[order.item];
        EXPECT_TRUE(item.sellPrice.IsMoreThan(item.baseCost)) << order.name;
        // The discount must stay below the cost, or the order would come to nothing or less.
        EXPECT_TRUE(item.baseCost.IsMoreThan(order.m_BaseCostDiscount)) << order.name;
        const UpgradeDataList& supply = stock.m_UpgradeDataList[order.item];
        EXPECT_EQ(order.unlockUpgradeType, supply.upgradeType) << order.name;
        // A level above the supply's maximum could never be reached, and the order would stay
        // locked.
        EXPECT_LE(order.unlockUpgradeLevel, supply.maxLevel) << order.name;
    }
}

// The tutorial's purchases can't be skipped, and some come before the first sale.
TEST(Tables, TheStartingCoinsPayForTheTutorial) {
    const StockItemData_Datatome& stock = Tables::Stock();
    const UpgradeDataList& supply = stock.m_UpgradeDataList.front();
    // An order is costed for 100 times its item count; the front entries of the lists are taken to
    // belong to the same first product.
    const int packs = 100 * stock.m_RestockItemDataList.front().itemCount;
    const int order = packs * stock.m_ItemDataList.front().baseCost.ToInt();
    const int shelf = stock.m_ShelfUnlockBaseCost.ToInt();
    const int counterUpgrade = stock.m_ShelfUpgradeData[EShelfType::CounterFront].baseCost.ToInt();

    EXPECT_GE(packs, 1000);
    // 15'000 is the 15K a new player starts with, and the first supply level, the order, the shelf
    // and the counter upgrade must fit in it together.
    EXPECT_LE(supply.upgradeDataList[0].goldCost.ToInt() + order + shelf + counterUpgrade, 15'000);
    EXPECT_EQ(supply.upgradeDataList[0].fameCost, 0);
    EXPECT_LE(supply.upgradeDataList[1].fameCost, 15);
}

TEST(Tables, ShopNamesHaveTheirPartsAtTheirRates) {
    // One-letter words make the length of a matched group equal to its number of words, so the
    // sums below can count them.
    const Text_Datatome words{{"a"}, {"b"}, {"c"}};
    const std::regex shape("([bcBC]?)[aA]([bc]{1,3})([0-9]{0,4})");
    int prefixed = 0;
    int shortest = 0;
    int numbered = 0;
    int capitalised = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = words.GetRandomName();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(name, parts, shape)) << name;
        prefixed += parts.length(1) > 0;
        shortest += parts.length(2) == 1;
        numbered += parts.length(3) > 0;
        // Capitals come before small letters in ASCII, so this catches a capital first letter.
        capitalised += name[0] < 'a';
    }
    // Out of 2000 names these are rates of 15, 75, 15 and 30 per cent; each margin is over three
    // standard deviations, so chance rarely fails the test.
    EXPECT_NEAR(prefixed, 300, 60);
    EXPECT_NEAR(shortest, 1500, 70);
    EXPECT_NEAR(numbered, 300, 60);
    EXPECT_NEAR(capitalised, 600, 70);
}

TEST(Tables, StatsGrowByLevelAndLongRoleListsAreCut) {
    Stats stats{100, 10, 1, 0, 20, 30};
    stats.UpdateStatBasedOnLevel(2);
    EXPECT_EQ(stats.GetStatAmount(0), 111);
    EXPECT_EQ(stats.GetStatAmount(1), 11);
    EXPECT_EQ(stats.GetStatAmount(2), 2);
    // There are six stats, 0 to 5; an index past them gives 0.
    EXPECT_EQ(stats.GetStatAmount(6), 0);

    MonsterData monster;
    monster.Roles = {EMonsterRole::PhysicalAttacker, EMonsterRole::Defender};
    EXPECT_EQ(monster.GetRoleName().Str(), "Physical Attacker, Defender");
    monster.Roles.back() = EMonsterRole::AllRounder;
    // The longer second role no longer fits, and it is dropped whole with its comma.
    EXPECT_EQ(monster.GetRoleName().Str(), "Physical Attacker");
}

} // namespace
} // namespace ff
