/*
 * Builds each table inside a function's static variable, so the first call reads and checks the
 * data files and later calls return the same object. If a reader throws, the variable stays unset
 * and the next call tries again. The monster models are derived from the monster table, so asking
 * for them loads that one too.
 */
#include "core/tables/Tables.h"

#include "core/tables/MonsterData_Datatome.h"
#include "core/tables/MonsterModel_Datatome.h"
#include "core/tables/RigModelData_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/TableReaders.h"
#include "core/tables/Text_Datatome.h"
#include "platform/data/JsonReader.h"

namespace ff {

const StockItemData_Datatome& Tables::Stock() {
    static const auto kTable = [] {
        StockItemData_Datatome table;
        // These five fill separate members and none looks at another's, so their order is free.
        ReadItems(JsonReader::FromDataFile("items.json"), table);
        ReadCustomers(JsonReader::FromDataFile("customers.json"), table);
        ReadShelves(JsonReader::FromDataFile("shelves.json"), table);
        ReadUpgrades(JsonReader::FromDataFile("upgrades.json"), table);
        ReadQuests(JsonReader::FromDataFile("quests.json"), table);
        return table;
    }();
    return kTable;
}

const MonsterData_Datatome& Tables::Monsters() {
    static const auto kTable = [] {
        MonsterData_Datatome table;
        ReadMonsters(JsonReader::FromDataFile("monsters.json"), table);
        // Must follow ReadMonsters, whose list it uses to check that each card's monster is
        // legendary.
        ReadGhostCards(JsonReader::FromDataFile("ghost_cards.json"), table);
        return table;
    }();
    return kTable;
}

const MonsterModel_Datatome& Tables::MonsterModels() {
    static const auto kTable = PairMonsterPictures(Monsters());
    return kTable;
}

const RigModelData_Datatome& Tables::RigModels() {
    static const auto kTable = ReadCustomerModels(JsonReader::FromDataFile("customer_models.json"));
    return kTable;
}

const Text_Datatome& Tables::Texts() {
    static const auto kTable = ReadShopNames(JsonReader::FromDataFile("shop_names.json"));
    return kTable;
}

void Tables::LoadAll() {
    // Monsters is not called here because MonsterModels loads it.
    Stock();
    MonsterModels();
    RigModels();
    Texts();
}

} // namespace ff
