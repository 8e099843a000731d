// The front through which the game reads and changes stock and shelves, and looks things up in the tables.
// It has no state of its own. Every change of a count is announced on the event bus.
#pragma once

#include "core/enums/CardEnums.h"
#include "core/enums/EMonsterType.h"
#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/numbers/BigNumberValue.h"
#include "platform/List.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"

namespace ff {

struct GhostCardData;
struct ItemMeshData;
struct MonsterData;

class InventoryBase {
public:
    InventoryBase() = delete;

    // ---- Warehouse and shelves. Counts may go below zero: callers check what is there first.

    static void AddStock(EItemType itemType, int addCount);
    static void ReduceStock(EItemType itemType, int reduceCount);
    static int GetStockAmount(EItemType itemType);
    /// The items in the warehouse, in the order of their types.
    static List<EItemType> GetAvailableItem();

    static void AddShelfItem(EShelfType shelf, EItemType itemType, int addCount);
    static void RemoveShelfItem(EShelfType shelf, EItemType itemType, int removeCount);
    static int GetShelfItemAmount(EShelfType shelf, EItemType itemType);
    static List<EItemType> GetAvailableShelfItem(EShelfType shelfType);
    static int GetShelfMaxCapacity(EShelfType shelf);
    /// How many items stand on the shelf.
    static int GetShelfCurrentCapacity(EShelfType shelf);
    /// A shelf that the list of flags does not reach reads as locked, and can't be unlocked.
    static bool IsShelfUnlocked(EShelfType shelf);
    static void SetShelfUnlock(EShelfType shelf, bool isUnlocked);

    // ---- Items. `EItemType::None` gives zero, or nothing.

    static BigNumberValue GetVendorItemPrice(EItemType itemType);
    /// The sell price of one item, as it would be with `levelOffset` more levels of its earning upgrade.
    static BigNumberValue GetItemPrice(EItemType itemType, int levelOffset);
    /// The upgrade that raises the sell price of an item, which must not be `None`.
    static EUpgradeType GetEarningUpgrade(EItemType itemType);
    static const ItemMeshData& GetItemMeshData(EItemType itemType);
    static Text GetItemName(EItemType itemType);
    /// As it reads after a count: "3 Basic Packs".
    static Text GetItemName(EItemType itemType, long long count);
    static Sprite GetItemIconSprite(EItemType itemType);
    static float GetItemIconSpriteScale(EItemType itemType);

    // ---- Cards. `EMonsterType::None` gives nothing.

    static const MonsterData* GetMonsterData(EMonsterType monsterType);
    static Sprite GetMonsterIconSprite(EMonsterType monsterType);
    static Sprite GetMonsterGhostIconSprite(EMonsterType monsterType);
    /// No picture for anything but an artifact.
    static Sprite GetAncientArtifactSprite(EMonsterType monsterType);

    // ---- Ghost cards. An index is a ghost index, plus kBlackGhostOffset for a black card.

    /// Null for a monster without a ghost card.
    static const GhostCardData* GetGhostCardData(EMonsterType monsterType);
    /// The empty record for an index beyond the table.
    static const GhostCardData& GetGhostCardDataUsingIndex(int index);
    /// 0 for a monster without a ghost card.
    static int GetGhostCardIndex(EMonsterType monsterType);
    static int GetGhostCardCurrentLevel(int index);
    /// The copies owned, and the copies that the next level needs (1 when there is no next level).
    static int GetGhostCardCurrentExp(int index);
    static int GetGhostCardNextLevelRequiredExp(int index);
    static Text GetGhostCardDescription(EGhostCardEffect effect);
    /// Percent for each level.
    static int GetGhostCardEffectPercentage(EGhostCardEffect effect);
    /// The strength of the effect now in force, as a fraction: level 2 at 5 % gives 0.1.
    static float GetGhostCardEffectMultiplier(EGhostCardEffect effect);

    // ---- Customers

    static Text GetCustomerName(ECustomerType customerType);
    /// Seconds that a game at a play table lasts, before ghost cards shorten it.
    static constexpr float GetPlayTableTotalWaitTIme() { return 180; }
};

} // namespace ff
