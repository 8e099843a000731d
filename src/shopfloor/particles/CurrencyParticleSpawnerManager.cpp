/*
 * Decides when a currency's spawner plays a burst, and what an arriving icon does to the balance.
 * StartSpawn plays a burst at once or puts it in m_Queue, where a delayed routine later drops the
 * front entry and plays the next. Spawners call back through ReachedDestination, which consults
 * the setting that StartSpawn stored for that currency.
 */
#include "shopfloor/particles/CurrencyParticleSpawnerManager.h"

#include "core/state/GameInstance.h"
#include "shopfloor/currency/CurrencyManager.h"
#include "shopfloor/particles/CurrencyParticleSpawner.h"

namespace ff {

namespace {

constexpr float kFreezeSeconds = 1;

} // namespace

void CurrencyParticleSpawnerManager::StartSpawn(ECurrencyType currencyType, int spawnCount, bool useCallBack,
                                                bool spawnInstantly) {
    auto& self = *Instance();
    if (spawnCount <= 0 || !self.m_CurrencySpawnerList.HasIndex(currencyType))
        return;
    if (!useCallBack) {
        GameInstance::m_StopCoinGemTextLerp = true;
        self.Start(self.DelayEnableCurrencyTextLerp());
    }
    // Kept by currency, not by burst, so the latest request also governs icons of that currency
    // still in flight.
    self.m_UseCallback[currencyType] = useCallBack;

    const Burst burst{currencyType, spawnCount};
    // Has to be tested before the push below, after which the queue is never empty. An empty queue
    // means that no queued burst holds the turn.
    if (spawnInstantly || self.m_Queue.empty())
        self.Play(burst);
    if (!spawnInstantly) {
        self.m_Queue.push_back(burst);
        // One routine for each push, and each routine pops one entry, so there is an entry to pop
        // when it wakes.
        self.Start(self.DelayStartNextQueue());
    }
}

void CurrencyParticleSpawnerManager::ReachedDestination(ECurrencyType currencyType) {
    auto& self = *Instance();
    // Only gems are credited by the icon: five that arrive make five calls of AddGem(1, true).
    if (currencyType == ECurrencyType::Gem && self.m_UseCallback[currencyType])
        self.m_CurrencyManager->AddGem(1, true);
}

void CurrencyParticleSpawnerManager::OnCreated() {
    // Sized like the spawner list, so the index check in StartSpawn covers this list too.
    m_UseCallback.assign(m_CurrencySpawnerList.size(), true);
}

// The flag outlives the scene and the routine that clears it does not: a reload must not leave the bar frozen.
void CurrencyParticleSpawnerManager::OnDeactivated() {
    GameInstance::m_StopCoinGemTextLerp = false;
}

void CurrencyParticleSpawnerManager::Play(Burst burst) {
    m_CurrencySpawnerList[burst.currencyType]->StartBurst(burst.amount);
}

Routine CurrencyParticleSpawnerManager::DelayEnableCurrencyTextLerp() {
    co_await Wait(kFreezeSeconds);
    GameInstance::m_StopCoinGemTextLerp = false;
}

Routine CurrencyParticleSpawnerManager::DelayStartNextQueue() {
    co_await Wait(m_QueueWaitTime);
    m_Queue.pop_front();
    if (!m_Queue.empty())
        Play(m_Queue.front());
}

} // namespace ff
