// What happens in the shop: stock, shelves, upgrades, quests, customers and visitors.
#pragma once

#include "core/enums/ProgressEnums.h"
#include "core/enums/ShopEnums.h"
#include "core/events/CEventManager.h"
#include "core/numbers/BigNumberValue.h"

namespace ff {

/// The warehouse count of an item changed.
struct CEventPlayer_StockUpdated : CEvent {};

/// The items on a shelf, or its capacity, changed.
struct CEventPlayer_ShelfAmountUpdated : CEvent {};

/// A shelf or a play table was bought.
struct CEventPlayer_ShelfUnlocked : CEvent {};

/// A shelf or a play table gained a level.
struct CEventPlayer_ShelfUpgraded : CEvent {};

/// Customers bought so many of an item, in the shop or while the player was away.
struct CEventPlayer_ItemSold : CEvent {
    CEventPlayer_ItemSold(EItemType itemType, int amount) : m_ItemType(itemType), m_Amount(amount) {}

    EItemType m_ItemType;
    int m_Amount;
};

/// The warehouse has none of the item.
struct CEventPlayer_NotEnoughItem : CEvent {
    explicit CEventPlayer_NotEnoughItem(EItemType itemType) : m_ItemType(itemType) {}

    EItemType m_ItemType;
};

/// An upgrade was bought: its line's group number, its type and its new level.
struct CEventPlayer_ShopUpgraded : CEvent {
    CEventPlayer_ShopUpgraded(int upgradeIndex, EUpgradeType upgradeType, int upgradeLevel)
        : m_UpgradeIndex(upgradeIndex), m_UpgradeType(upgradeType), m_UpgradeLevel(upgradeLevel) {}

    int m_UpgradeIndex;
    EUpgradeType m_UpgradeType;
    int m_UpgradeLevel;
};

struct CEventPlayer_DestinyPowerUpgraded : CEvent {
    CEventPlayer_DestinyPowerUpgraded(EUpgradeType upgradeType, int upgradeLevel)
        : m_UpgradeType(upgradeType), m_UpgradeLevel(upgradeLevel) {}

    EUpgradeType m_UpgradeType;
    int m_UpgradeLevel;
};

struct CEventPlayer_NewRoomUnlocked : CEvent {};

/// Discards the current to-do targets.
struct CEventPlayer_ResetQuest : CEvent {};

/// The tutorial lets customers in, or keeps them out.
struct CEventPlayer_SetCustomerSpawn : CEvent {
    explicit CEventPlayer_SetCustomerSpawn(bool isSpawn) : m_IsSpawn(isSpawn) {}

    bool m_IsSpawn;
};

struct CEventPlayer_TutorialFinished : CEvent {
    explicit CEventPlayer_TutorialFinished(bool isFinished) : m_IsFinished(isFinished) {}

    bool m_IsFinished;
};

/// A special visitor's bubble was tapped.
struct CEventPlayer_OnPressSpecialNPCEmote : CEvent {
    explicit CEventPlayer_OnPressSpecialNPCEmote(ESpecialNPCType npcIndex) : m_NPCIndex(npcIndex) {}

    ESpecialNPCType m_NPCIndex;
};

/// Sends a special visitor out of the shop.
struct CEventPlayer_CallNPCExitShop : CEvent {
    explicit CEventPlayer_CallNPCExitShop(ESpecialNPCType npcIndex) : m_NPCIndex(npcIndex) {}

    ESpecialNPCType m_NPCIndex;
};

// ---- For analytics, which the shop floor can't call. Each is delivered at once with `OnNotify`.

/// A boost brought a rush of richer customers.
struct CEventPlayer_CustomerBoostStarted : CEvent {};

/// An advert moved every running restock order on.
struct CEventPlayer_RestockTimeReduced : CEvent {};

/// The replay of a time away put a finished restock order into stock.
struct CEventPlayer_OfflineStockCollected : CEvent {
    CEventPlayer_OfflineStockCollected(EItemType itemType, int amount) : m_ItemType(itemType), m_Amount(amount) {}

    EItemType m_ItemType;
    int m_Amount;
};

/// The replay of a time away is over: what its sales earned, and how many customers came.
struct CEventPlayer_OfflineEarningReplayed : CEvent {
    CEventPlayer_OfflineEarningReplayed(BigNumberValue earning, int customerCount)
        : m_Earning(earning), m_CustomerCount(customerCount) {}

    BigNumberValue m_Earning;
    int m_CustomerCount;
};

} // namespace ff
