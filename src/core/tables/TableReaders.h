// From the files of data/ to the tables. The game goes through `Tables`; these take any document.
#pragma once

namespace ff {

class JsonReader;
struct MonsterData_Datatome;
struct MonsterModel_Datatome;
struct RigModelData_Datatome;
struct StockItemData_Datatome;
struct Text_Datatome;

void ReadItems(const JsonReader& file, StockItemData_Datatome& table);
void ReadCustomers(const JsonReader& file, StockItemData_Datatome& table);
void ReadShelves(const JsonReader& file, StockItemData_Datatome& table);
void ReadUpgrades(const JsonReader& file, StockItemData_Datatome& table);
void ReadQuests(const JsonReader& file, StockItemData_Datatome& table);

void ReadMonsters(const JsonReader& file, MonsterData_Datatome& table);
/// The monsters must have been read.
void ReadGhostCards(const JsonReader& file, MonsterData_Datatome& table);
/// Each monster's picture with its ghost form's, as their rows name them.
/// A monster without a ghost card has no ghost form, and keeps its own picture.
MonsterModel_Datatome PairMonsterPictures(const MonsterData_Datatome& monsters);

RigModelData_Datatome ReadCustomerModels(const JsonReader& file);
Text_Datatome ReadShopNames(const JsonReader& file);

} // namespace ff
