// Items, restock orders, furniture, customers and shop names.
#include "core/tables/TableReaders.h"

#include "core/state/CPlayerData.h"
#include "core/tables/RigModelData_Datatome.h"
#include "core/tables/StockItemData_Datatome.h"
#include "core/tables/TableFields.h"
#include "core/tables/Text_Datatome.h"

namespace ff {
namespace {

using namespace fields;

ItemData ReadItem(const JsonReader& row) {
    // "type", "mesh" and "material" are not read here but by RowsByType and ReadItemMesh, which go
    // over the same rows. This check stands for all of them.
    AllowOnly(row, {"type", "name", "plural", "baseCost", "sellPrice", "priceIncreasePerLevel", "icon", "iconScale",
                    "mesh", "material"});
    ItemData item{
        .name = Word(row["name"]),
        .plural = Word(row["plural"]),
        .baseCost = Amount(row["baseCost"]),
        .sellPrice = Amount(row["sellPrice"]),
        .priceIncreasePerLevel = Amount(row["priceIncreasePerLevel"]),
        .icon = Picture(row["icon"]),
        .iconScale = row.FloatOr("iconScale", 1),
    };
    // Customers divide their money by it.
    if (item.sellPrice.IsEqualZero())
        row["sellPrice"].Fail("must be above 0");
    return item;
}

// Makes a material from its name, whereas Tint makes one from a colour.
Material NamedMaterial(const JsonReader& field) {
    return Material(Word(field));
}

ItemMeshData ReadItemMesh(const JsonReader& row) {
    // No AllowOnly here, as ReadItem has already checked the row. An item without a "material"
    // gets a default Material.
    return {
        .name = Word(row["name"]),
        .mesh = Mesh(Word(row["mesh"])),
        .material = row.Has("material") ? NamedMaterial(row["material"]) : Material(),
    };
}

RestockItemData ReadRestockOrder(const JsonReader& row) {
    AllowOnly(row, {"item", "itemCount", "processTime", "disabled", "baseCostDiscount", "totalCostDiscount", "unlock",
                    "unlockLevel"});
    // "item" serves as both the order's name and its item type. Unlike in ReadListing, "unlock" is
    // not optional here, so each order names the upgrade it waits for, though the level may be 0.
    // A discount left out is zero.
    return {
        .name = Word(row["item"]),
        .item = Named<EItemType>(row["item"]),
        .itemCount = IntAtLeast(row["itemCount"], 1),
        .processTime = PositiveFloat(row["processTime"]),
        .isDisabled = row.BoolOr("disabled", false),
        .m_BaseCostDiscount = OptionalAmount(row, "baseCostDiscount"),
        .m_TotalCostDiscount = OptionalAmount(row, "totalCostDiscount"),
        .unlockUpgradeType = Named<EUpgradeType>(row["unlock"]),
        .unlockUpgradeLevel = IntAtLeast(row["unlockLevel"], 0),
    };
}

std::pair<BigNumberValue, BigNumberValue> AmountRange(const JsonReader& field) {
    const auto ends = ListOf(field.Items(2), Amount);
    // Equal ends are accepted and make a range of one amount: "5" to "5" passes, "10" to "5"
    // fails.
    if (ends[0].IsMoreThan(ends[1]))
        field.Fail("the lower end must come first");
    return {ends[0], ends[1]};
}

CustomerProfile ReadCustomer(const JsonReader& row) {
    // The row gives only the range for the money, so both ends are stored and maxMoney is left at
    // its default. "ignores" may be an empty array, for a customer who ignores no item.
    const auto [leastMoney, mostMoney] = AmountRange(row["money"]);
    const auto [leastItems, mostItems] = AmountRange(row["itemCount"]);
    const auto wantPercent = row["wantPercent"].Items(2);
    return {
        .name = Word(row["name"]),
        .type = Named<ECustomerType>(row["type"]),
        .appearRate = row["appearRate"].AsFloat(),
        .maxMoneyRangeMin = leastMoney,
        .maxMoneyRangeMax = mostMoney,
        .maxMoney = {},
        .itemWantRandomPercentMin = IntAtLeast(wantPercent[0], 0),
        .itemWantRandomPercentMax = IntAtLeast(wantPercent[1], 0),
        .maxItemCountRangeMin = leastItems,
        .maxItemCountRangeMax = mostItems,
        .ignoreItemList = ListOf(row["ignores"].Items(), Named<EItemType>),
        .buyCardPercentChance = row["buyCardChance"].AsFloat(),
    };
}

ShelfUpgradeData ReadShelf(const JsonReader& row) {
    // Both capacities may be 0 but not negative.
    return {
        .name = Word(row["name"]),
        .type = Named<EShelfType>(row["type"]),
        .baseCost = Amount(row["baseCost"]),
        .baseCapacity = IntAtLeast(row["baseCapacity"], 0),
        .capacityIncreasePerLevel = IntAtLeast(row["capacityIncreasePerLevel"], 0),
    };
}

// Takes a single field so that it can serve both for one colour and as the item reader for a whole
// palette.
Material Tint(const JsonReader& field) {
    return Material::Make(HexColor(field));
}

RigModelData ReadBody(const JsonReader& row, const JsonReader& palettes) {
    AllowOnly(row, {"name", "hair", "hairColor", "outfit", "legColor", "clothes", "skins"});
    // The row holds a palette's name, not its colours. If "clothes" says "summer", the colours are
    // looked up under "summer" in the shared palettes and each becomes a material. A change to one
    // palette therefore reaches every body that names it, and an empty palette is refused.
    const auto palette = [&](std::string_view key) { return NonEmptyListOf(palettes[Word(row[key])], Tint); };
    return {
        .Name = Word(row["name"]),
        .Mesh = Mesh(Word(row["hair"])),
        .HairMaterial = Tint(row["hairColor"]),
        .OutfitMesh = Mesh(Word(row["outfit"])),
        .LegMaterial = Tint(row["legColor"]),
        .BodyMaterials = palette("clothes"),
        .FaceMaterials = palette("skins"),
    };
}

} // namespace

void ReadItems(const JsonReader& file, StockItemData_Datatome& table) {
    // The same rows feed both lists below, so an item type's value finds its data in one and its
    // mesh in the other. Reading them from different rows would break that pairing.
    const auto items = RowsByType<EItemType>(file["items"]);
    table.m_ItemDataList = ListOf(items, ReadItem);
    table.m_ItemMeshDataList = ListOf(items, ReadItemMesh);
    // Orders are not tied to the enumeration: they may come in any sequence, and one item may have
    // several.
    table.m_RestockItemDataList = NonEmptyListOf(file["restockOrders"], ReadRestockOrder);
    // There is no filler row in this list, so as many orders as there are slots still pass.
    if (table.m_RestockItemDataList.Count() > CPlayerData::kStockSlots)
        file["restockOrders"].Fail("has more orders than a save can hold");
    // Asks for one picture per artifact; they are matched by position, as the entries carry no
    // type.
    table.m_AncientArtifactSpriteList = ListOf(file["artifactPictures"].Items(kAncientArtifactCount), Picture);
}

void ReadCustomers(const JsonReader& file, StockItemData_Datatome& table) {
    // Rows in enumeration order make the customer type's value the index.
    table.m_CustomerDataList = ListOf(RowsByType<ECustomerType>(file["customers"]), ReadCustomer);
}

void ReadShelves(const JsonReader& file, StockItemData_Datatome& table) {
    table.m_ShelfUpgradeData = ListOf(RowsByType<EShelfType>(file["shelves"]), ReadShelf);
    // Shared by all shelves, unlike the base cost and capacities that each row carries. The two
    // multipliers below must be above 0.
    table.m_ShelfUnlockBaseCost = Amount(file["unlockBaseCost"]);
    table.m_ShelfUnlockCostMultiplier = PositiveFloat(file["unlockCostMultiplier"]);
    table.m_ShelfUpgradeCostMultiplier = PositiveFloat(file["upgradeCostMultiplier"]);
    // One cost for each play table, in the order of the array.
    table.m_PlayTableUnlockCost = ListOf(file["playTableUnlockCosts"].Items(kPlayTableCount), Amount);
}

RigModelData_Datatome ReadCustomerModels(const JsonReader& file) {
    // NonEmptyListOf passes its reader one row, so the lambda supplies the palettes as well.
    // Customers and visitors draw on the same ones.
    const auto readBody = [&](const JsonReader& row) { return ReadBody(row, file["palettes"]); };
    return {NonEmptyListOf(file["customers"], readBody), NonEmptyListOf(file["visitors"], readBody)};
}

Text_Datatome ReadShopNames(const JsonReader& file) {
    // The order of the three lists matters: GetRandomName takes a word from the first for every
    // name and picks between the other two for the rest.
    return {NonEmptyListOf(file["first"], Word), NonEmptyListOf(file["second"], Word),
            NonEmptyListOf(file["third"], Word)};
}

} // namespace ff
