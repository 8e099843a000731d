// The designers' tables. Each is read from data/ on first use, checked, and never changed afterwards.
// A table that is not in order throws a DataError that names the file and the place.
#pragma once

namespace ff {

struct MonsterData_Datatome;
struct MonsterModel_Datatome;
struct RigModelData_Datatome;
struct StockItemData_Datatome;
struct Text_Datatome;

class Tables {
public:
    static const StockItemData_Datatome& Stock();
    static const MonsterData_Datatome& Monsters();
    static const MonsterModel_Datatome& MonsterModels();
    static const RigModelData_Datatome& RigModels();
    static const Text_Datatome& Texts();

    /// Reads them all now, so that a mistake stops the launch rather than a game.
    static void LoadAll();
};

} // namespace ff
