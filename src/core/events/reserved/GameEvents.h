// Records reserved for battles, crates and other play that the shop does not have. Nothing raises or handles them.
#pragma once

#include "core/enums/AppEnums.h"
#include "core/events/CEvent.h"

namespace ff {

// This event and the others without fields are told apart by type alone. A listener that needs
// details must get them elsewhere.
struct CEventPlayer_ChampionshipTimeReachedNextRound : CEvent {};
struct CEventPlayer_PlayerGameStarted : CEvent {};
struct CEventPlayer_PlayerGameEnded : CEvent {};
struct CEventPlayer_OpenLoadingScreen : CEvent {};
struct CEventPlayer_OnOpenMonsterInfoScreen : CEvent {};
struct CEventPlayer_OnPressUpgradeButton : CEvent {};
struct CEventPlayer_OnPressUseMonsterButton : CEvent {};
struct CEventPlayer_OnEquipMonster : CEvent {};
struct CEventPlayer_EvaluateNoUIMode : CEvent {};
struct CEventPlayer_MonsterExpUpdated : CEvent {};

// One type covers pausing and resuming: false means that the game runs on.
struct CEventPlayer_SetGamePaused : CEvent {
    explicit CEventPlayer_SetGamePaused(bool isPaused) : m_IsPaused(isPaused) {}
    bool m_IsPaused;
};

struct CEventPlayer_SetStorePoint : CEvent {
    // The argument is stored under a slightly different name, `m_StorePointValue`. It reads as the
    // value to set, not as an amount to add.
    explicit CEventPlayer_SetStorePoint(int storePoint) : m_StorePointValue(storePoint) {}
    int m_StorePointValue;
};

// Holds the type of crate as a plain int, with no range check, so a listener should check it
// before using it to index a table.
struct CEventPlayer_AddCrateBox : CEvent {
    explicit CEventPlayer_AddCrateBox(int crateTypeIndex) : m_CrateTypeIndex(crateTypeIndex) {}
    int m_CrateTypeIndex;
};

struct CEventPlayer_OnPressStartUnlockChest : CEvent {
    explicit CEventPlayer_OnPressStartUnlockChest(bool isOpenUI) : m_IsOpenUI(isOpenUI) {}
    bool m_IsOpenUI;
};

struct CEventPlayer_OnUnlockNewMonsterSlot : CEvent {
    explicit CEventPlayer_OnUnlockNewMonsterSlot(int slotCount) : m_SlotCount(slotCount) {}
    int m_SlotCount;
};

// Holds only a duration; strength and direction are not part of the event.
struct CEventPlayer_ShakeCamera : CEvent {
    explicit CEventPlayer_ShakeCamera(float shakeDuration) : m_ShakeDuration(shakeDuration) {}
    float m_ShakeDuration;
};

// Uses the enum rather than an int, so a number needs a cast to get in here.
struct CEventPlayer_ParticleSpawnerReachedDestination : CEvent {
    explicit CEventPlayer_ParticleSpawnerReachedDestination(ECurrencyType currencyType)
        : m_CurrencyType(currencyType) {}
    ECurrencyType m_CurrencyType;
};

} // namespace ff
